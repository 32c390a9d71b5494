#include "soubor_exportu.h"

#include "core/vlastni_soubory.h"

#include "common/qt/rozhrani.h"
#include "common/qt/zpravy.h"

#include <QCoreApplication>

namespace souborexportu {

QString ZvolSouborXML(const std::string &adresarProgramu)
{
    const QString soubor = rozhrani::Rozhrani().UlozitSoubor(
        {QStringLiteral("Uložit do souboru ..."), QStringLiteral("BrevantaLux.xml"),
         QStringLiteral("Dokument XML (*.xml)")});
    if (soubor.isEmpty())
        return {};
    if (vlastnisoubory::JeVlastniSoubor(soubor.toStdString(), adresarProgramu,
                                        QCoreApplication::applicationFilePath().toStdString())) {
        funkce::Upozorneni(QStringLiteral("Upozornění"),
                           QStringLiteral("Soubor \"%1\" je součástí programu (program sám, "
                                          "nastavení, účetní období, šablony, číselníky nebo "
                                          "překlady) a export ho nesmí přepsat. Nic nebylo "
                                          "uloženo, zvolte jiný soubor.")
                               .arg(soubor));
        return {};
    }
    return soubor;
}

} // namespace souborexportu
