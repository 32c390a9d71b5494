#pragma once
// The file an export is written to: asked for in the save dialog, refused when it is the
// program's own file.

#include <QString>

#include <string>

namespace souborexportu {

// Whether the file is the program's executable or one of its own files in adresarProgramu,
// which no export may replace; such a file is refused with a warning that says why.
bool OdmitniVlastniSoubor(const QString &soubor, const std::string &adresarProgramu);

// Asks for an XML file, proposing navrh; a typed name is used as typed. Returns an empty text
// when the user cancels, and also when OdmitniVlastniSoubor refuses the file.
QString ZvolSouborXML(const std::string &adresarProgramu,
                      const QString &navrh = QStringLiteral("BrevantaLux.xml"));

} // namespace souborexportu
