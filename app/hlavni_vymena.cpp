// The main window's commands of the XML exchange, the online help and home page, the version
// check and the about box.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "soubor_exportu.h"

#include "common/funkce.h"
#include "common/qt/dialogy.h"
#include "common/qt/prevody.h"
#include "common/qt/rozhrani.h"
#include "common/qt/spousteni.h"
#include "common/qt/zpravy.h"
#include "common/verze.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <string>

namespace {

// The code that verze::AktualniVerze is asked for when the offered version is looked up.
const char *const KodProduktu = "BV";

using funkce::Q;

// The dialog's title, an empty second field and a filter that lists only .xml files.
rozhrani::TSouborovyDialog DialogXML(const char *titulek)
{
    return {QString::fromUtf8(titulek), {}, QStringLiteral("Dokument XML (*.xml)")};
}

// The hourglass for as long as it lives.
class TPresypaciHodiny {
public:
    // Qt stacks override cursors, so each push here is matched by exactly one restore; copying is
    // deleted so that no restore runs twice.
    TPresypaciHodiny() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPresypaciHodiny() { QGuiApplication::restoreOverrideCursor(); }
    TPresypaciHodiny(const TPresypaciHodiny &) = delete;
    TPresypaciHodiny &operator=(const TPresypaciHodiny &) = delete;
};

// Works on its own copy and replaces every occurrence, e.g. "1.2.3" with '.' and '-' gives
// "1-2-3".
std::string Nahrad(std::string text, char co, char cim)
{
    std::replace(text.begin(), text.end(), co, cim);
    return text;
}

} // namespace

// An import goes only into a period whose database holds no records.
void Thlavni::Akce_ImportExecute()
{
    // The database decides, not the grid: a page that could not be read shows no rows.
    if (databaze::SpoctiZaznamy(SouborDatabaze()) > 0) {
        funkce::Zprava(QStringLiteral("Tabulka není prázdná. Importovat data je možné pouze do "
                                      "prázdné tabulky."));
        return;
    }
    const QString soubor = rozhrani::Rozhrani().OtevritSoubor(DialogXML("Vyberte soubor XML"));
    if (soubor.isEmpty())
        return;

    // The message comes before the work begins, since the import may take a while.
    funkce::Zprava(QStringLiteral("Program se pokusí naimportovat záznamy z XML dokumentu. "
                                  "Chvíli to potrvá..."));
    databaze::TVysledekImportu vysledek;
    {
        // The hourglass lasts only while ImportujXML runs and is restored even when it throws.
        TPresypaciHodiny hodiny;
        vysledek = databaze::ImportujXML(SouborDatabaze(), soubor.toStdString(), Stav.UcetniObdobi);
    }
    // The period is read again whatever the result, so the rows that were imported show even after
    // a partial import.
    NactiObdobi();
    // Lets the window repaint with the new rows before the message box appears.
    QCoreApplication::processEvents();
    if (vysledek.Nevlozeno == 0) {
        funkce::InformaceTitulek(QStringLiteral("Import XML"),
                                 QStringLiteral("Import dat byl dokončen."));
        return;
    }
    // With 5 records not imported, 3 of them dated outside the period's year, the message gives 5
    // and then ", z toho s datem mimo rok" with the year and 3.
    QString zprava = QStringLiteral("Import dat byl dokončen jen zčásti. Počet záznamů, které "
                                    "nebyly naimportovány: %1")
                         .arg(vysledek.Nevlozeno);
    // Records of another year say why an import of a whole file may take nothing.
    if (vysledek.JinehoRoku > 0)
        zprava += QStringLiteral(", z toho s datem mimo rok %1: %2")
                      .arg(Stav.UcetniObdobi)
                      .arg(vysledek.JinehoRoku);
    funkce::Upozorneni(QStringLiteral("Import XML"), zprava + QLatin1Char('.'));
}

// Exports the whole Data table; cancelling the file choice does nothing, and no message confirms
// the export.
void Thlavni::Akce_ExportExecute()
{
    const QString soubor = souborexportu::ZvolSouborXML(Stav.AdresarProgramu);
    if (!soubor.isEmpty())
        databaze::ExportujXML(SouborDatabaze(), "SELECT * FROM Data", soubor.toStdString());
}

// The address comes from funkce::AdresaWebu with the help page's path.
void Thlavni::Akce_NapovedaExecute()
{
    funkce::OtevriURL(funkce::AdresaWebu(QStringLiteral("/help/BrevantaLux/index.php")));
}

void Thlavni::Akce_DomovskaStrankaExecute()
{
    funkce::OtevriURL(funkce::AdresaWebu(QStringLiteral("/BrevantaLux.html")));
}

// An empty offered version means the query failed, and the check ends with a message.
void Thlavni::Akce_KontrolaNoveVerzeExecute()
{
    std::string mistni = verze::VerzeProgramu();
    std::string nabizena = verze::AktualniVerze(KodProduktu);
    if (nabizena.empty()) {
        funkce::Zprava(QStringLiteral("Nepodařilo se získat aktuální verzi. Možná nejste on-line "
                                      "nebo je program je blokovaný firewallem. Zkuste to "
                                      "později..."));
        return;
    }

    // Both versions read as dates: year.month.day.
    mistni = Nahrad(mistni, '.', '-');
    nabizena = Nahrad(nabizena, '.', '-');
    const funkce::TDatum datumMistni = funkce::ISONaDatum(mistni);
    const funkce::TDatum datumNabizene = funkce::ISONaDatum(nabizena);
    mistni = Nahrad(mistni, '-', '.');
    nabizena = Nahrad(nabizena, '-', '.');

    // Only a strictly older local version reports the offered one; an equal or newer one is called
    // current.
    if (datumMistni < datumNabizene)
        funkce::Zprava(QStringLiteral("Aktuální verze programu je ") + Q(mistni) +
                       QStringLiteral("\n\rNa domovské stránce produktu je dostupná verze ") +
                       Q(nabizena));
    else
        funkce::Zprava(QStringLiteral("Vaše verze ") + Q(mistni) + QStringLiteral(" je aktuální."));
}

// The about box gets the program's name and the version of this build.
void Thlavni::Akce_OProgramuExecute()
{
    dialogy::OProgramu(QStringLiteral("BrevantaLux"), Q(verze::VerzeProgramu()));
}
