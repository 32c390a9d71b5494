/*
 * Checks the files that exports write. OdmitniVlastniSoubor asks JeVlastniSoubor whether the path
 * is the running executable or one of the program's files in the folder. If so, it warns and
 * returns true. ZvolSouborXML runs the save dialog and passes the chosen file through that check.
 */
#include "soubor_exportu.h"

#include "core/vlastni_soubory.h"

#include "common/qt/rozhrani.h"
#include "common/qt/zpravy.h"

#include <QCoreApplication>

namespace souborexportu {

bool OdmitniVlastniSoubor(const QString &soubor, const std::string &adresarProgramu)
{
    if (!vlastnisoubory::JeVlastniSoubor(soubor.toStdString(), adresarProgramu,
                                         QCoreApplication::applicationFilePath().toStdString()))
        return false;
    funkce::Upozorneni(QStringLiteral("Upozornění"),
                       QStringLiteral("Soubor \"%1\" je součástí programu (program sám, "
                                      "nastavení, účetní období, šablony, číselníky nebo "
                                      "překlady) a export ho nesmí přepsat. Nic nebylo "
                                      "uloženo, zvolte jiný soubor.")
                           .arg(soubor));
    return true;
}

QString ZvolSouborXML(const std::string &adresarProgramu, const QString &navrh)
{
    const QString soubor = rozhrani::Rozhrani().UlozitSoubor(
        {QStringLiteral("Uložit do souboru ..."), navrh, QStringLiteral("Dokument XML (*.xml)")});
    // A cancelled dialog skips the check. Either way the caller gets an empty text and must treat
    // it as no file.
    if (soubor.isEmpty() || OdmitniVlastniSoubor(soubor, adresarProgramu))
        return {};
    return soubor;
}

} // namespace souborexportu
