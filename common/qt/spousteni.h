#pragma once
// Opening documents and web addresses with the desktop's default handlers, through the
// hook of rozhrani.h. Failure shows nothing; it is only the result.

#include <QString>

namespace funkce {

// Opens the file with the application associated with it.
bool OtevriDokument(const QString &path);

// Opens the address in the user's default browser.
bool OtevriURL(const QString &url);

} // namespace funkce
