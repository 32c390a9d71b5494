#pragma once
// The file an XML export of records is written to: asked for in the save dialog, refused when
// it is the program's own file.

#include <QString>

#include <string>

namespace souborexportu {

// Asks for the file, proposing "BrevantaLux.xml"; a typed name is used as typed. Returns an
// empty text when the user cancels, and also, after saying so, when the file is the program's
// executable or one of its own files in adresarProgramu.
QString ZvolSouborXML(const std::string &adresarProgramu);

} // namespace souborexportu
