#pragma once
// Opening documents and web addresses with the desktop's default handlers, through the
// hook of rozhrani.h. Failure shows nothing; it is only the result.

#include <QString>

namespace funkce {

// Opens the file with the application associated with it.
bool OtevriDokument(const QString &path);

// Opens the address in the user's default browser.
bool OtevriURL(const QString &url);

// The address of a page on the product's web server (https, the host set by the build):
// the path begins with "/".
QString AdresaWebu(const QString &cesta);

} // namespace funkce
