#pragma once
// The files that belong to the program itself: its executable and, in the program folder, the
// settings files, the period databases and the folders of templates, code lists and
// translations. A file the user chooses to write an export to must be none of them.

#include <string>

namespace vlastnisoubory {

// Whether writing the file soubor would replace the executable spustitelnySoubor or one of the
// program's own files in adresarProgramu. The path is compared as the file system resolves its
// folder, so another spelling or a link to the program folder is recognised; a link in the
// file's own place is not followed, since the writer replaces the link itself.
bool JeVlastniSoubor(const std::string &soubor, const std::string &adresarProgramu,
                     const std::string &spustitelnySoubor);

} // namespace vlastnisoubory
