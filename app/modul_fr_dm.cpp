/*
 * Builds the report module from the stored settings. The constructor reads them into a local state
 * and passes the program folder and the language on. DataModuleCreate then points the report at
 * its settings file, loads a translation of the report screens for that language and presets the
 * PDF export.
 */
#include "modul_fr_dm.h"

#include "aplikace.h"
#include "soubor_exportu.h"
#include "core/stav.h"

#include "common/qt/rozhrani.h"
#include "common/qt/zpravy.h"
#include "common/qt/prevody.h"

#include <QFile>

Tmodul_fr::Tmodul_fr(const QString &adresarProgramu)
{
    stav::TStav nastaveni;
    nastaveni.AdresarProgramu = aplikace::AdresarProgramu(adresarProgramu);
    nastaveni.NactiNastaveni();
    DataModuleCreate(nastaveni.AdresarProgramu, nastaveni.Jazyk);
}

void Tmodul_fr::DataModuleCreate(const std::string &adresarProgramu, const std::string &jazyk)
{
    // The folder is joined by plain concatenation, so it must already end with the path separator.
    frxReport1.NastavSouborNastaveni(adresarProgramu + "FastReport.ini");

    // Only the exact names load a translation; a missing file is reported in its own language.
    const auto prekladZ = [&](const char *soubor, const char *zprava) {
        const std::string cesta = adresarProgramu + soubor;
        if (QFile::exists(funkce::Q(cesta)))
            frLocalizationController1.NactiSoubor(cesta);
        else
            funkce::Zprava(QString::fromUtf8(zprava));
    };
    // Any other language, including an empty one, loads no translation and shows no message.
    if (jazyk == "Czech")
        prekladZ("Lokalizace/Czech.xml",
                 "Nebyl nalezen soubor pro lokalizaci programu do českého jazyka!");
    if (jazyk == "Slovak")
        prekladZ("Lokalizace/Slovak.xml",
                 "Nebol nájdený súbor pre lokalizáciu programu do slovenského jazyka!");

    frxPDFExport1.Titulek = rozhrani::TitulekAplikace().toStdString();
    frxPDFExport1.Autor.clear();
    frxPDFExport1.Producent = BREVANTALUX_WEB_HOST;
    frxPDFExport1.VychoziNazevSouboru = "nový soubor";
    frxPDFExport1.DotazNaPrepsani = true;
    // The folder is captured by value, so the check still works after this method returns.
    // OdmitniVlastniSoubor warns and returns true for the program's own files.
    frxPDFExport1.OdmitnoutSoubor = [adresarProgramu](const std::string &soubor) {
        return souborexportu::OdmitniVlastniSoubor(funkce::Q(soubor),
                                                   adresarProgramu);
    };
}
