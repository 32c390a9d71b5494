// The main window's filter dialog and its two plain-text listings: the distinct values of a
// text column and the final state of the period.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "filtr_f.h"
#include "soubor_exportu.h"

#include "common/funkce.h"
#include "common/qt/dialogy.h"
#include "common/qt/spousteni.h"
#include "common/qt/zpravy.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"
#include "platform/format.h"
#include "platform/hodiny.h"
#include "common/qt/prevody.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The columns of the column-values listing, by the index of the choice.
struct TPoleVypisu {
    // The text shown in the choice list.
    const char *polozka;
    // The database column whose values are listed.
    const char *sloupec;
};
// The order matters: the index chosen in the dialog picks the entry, e.g. index 1 reads the column
// Platce_prijemce.
const std::array<TPoleVypisu, 4> PoleVypisu = {{
    {"Popis", "Popis"},
    {"Plátce / příjemce", "Platce_prijemce"},
    {"Pzn. / kód", "Pzn_kod"},
    {"Účtovací předpis", "UctovaciPredpis"},
}};

// The width, in characters, that each amount of the final-state listing is right-aligned to.
constexpr int SirkaCastky = 22;

// The number of characters (not bytes) of a UTF-8 text.
int PocetZnakuUtf8(const std::string &text)
{
    // Counts every byte that is not a continuation byte (10xxxxxx): "č" is two bytes, 0xC4 0x8D,
    // and counts once, so the heading's underline matches its visible length.
    int n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

// The dialog stays open while outputs are chosen; each choice goes to VystupFiltru, and capturing
// the dialog by reference works because Qt ends the connection when the dialog is destroyed.
void Thlavni::Akce_PrehledyExecute()
{
    Tfiltr dialog(Stav, this);
    dialog.setWindowTitle(ui_->Akce_Prehledy->text());
    connect(&dialog, &Tfiltr::VystupZvolen, this,
            [this, &dialog](const filtr::TVolby &volby, filtr::TVystup vystup) {
                VystupFiltru(Stav, volby, vystup, dialog.windowTitle());
            });
    dialog.exec();
}

void Thlavni::VystupFiltru(const stav::TStav &stav, const filtr::TVolby &volby,
                           filtr::TVystup vystup, const QString &titulek)
{
    // The HTML listing always goes to report.html in the program directory and is opened only when
    // that file exists after the export.
    if (vystup == filtr::TVystup::VypisHTML) {
        // Written over the previous listing, which stays whole when the writing fails.
        const std::string soubor = stav.AdresarProgramu + "report.html";
        databaze::ExportujHTML(stav.SouborDatabaze(), filtr::SestavDotaz(volby, vystup), soubor,
                               stav.UdajeVypisu());
        if (std::filesystem::exists(soubor))
            funkce::OtevriDokument(funkce::Q(soubor));
        return;
    }

    // For XML the file is chosen first; cancelling ends the command before any query runs.
    const QString soubor = souborexportu::ZvolSouborXML(stav.AdresarProgramu);
    if (soubor.isEmpty())
        return;
    databaze::ExportujXML(stav.SouborDatabaze(), filtr::SestavDotaz(volby, vystup),
                          soubor.toStdString());
    funkce::InformaceTitulek(titulek, QStringLiteral("Export do dokumentu XML je dokončený."));
}

void Thlavni::Akce_VypisDBPoleExecute()
{
    QStringList polozky;
    for (const TPoleVypisu &p : PoleVypisu)
        polozky << QString::fromUtf8(p.polozka);
    int index = -1;
    if (!dialogy::VyberPolozku(polozky, index, ui_->Akce_VypisDBPole->text(),
                               QStringLiteral("Vyberte pole databáze")))
        return;
    // The dialog can be confirmed with no selection, and that leaves the index at -1.
    if (index == -1) {
        funkce::Zprava(QStringLiteral("Není vybrané žádné pole."));
        return;
    }

    // Any index other than -1 is used to read the array without a further range check.
    const std::string sloupec = PoleVypisu[std::size_t(index)].sloupec;
    std::vector<std::string> hodnoty;
    databaze::NactiHodnotyPole(SouborDatabaze(), sloupec, hodnoty);
    std::string text;
    // Each value goes on its own CRLF-ended line.
    for (const std::string &h : hodnoty)
        text += h + "\r\n";
    funkce::ZobrazTextRozsirene(funkce::Q(sloupec), funkce::Q(text),
                                500, 600, false, 3, true, false);
}

void Thlavni::Akce_VypisKonecnehoStavuExecute()
{
    double prijmy = 0;
    double vydaje = 0;
    databaze::SoucetPrijmuVydaju(SouborDatabaze(), prijmy, vydaje);
    // The balance uses the opening balance held in the state plus the stored sums, e.g. 1000 + 500
    // − 200 = 1300.
    const double zustatek = Stav.PocatecniStav + prijmy - vydaje;

    // The heading is the action's text plus today's date, and the line of '=' beneath it is as
    // many characters long as the heading.
    const std::string nadpis =
        ui_->Akce_VypisKonecnehoStavu->text().toStdString() + " ke dni " +
        platform::FormatDateTime("d. mmmm yyyy", platform::TDatumCas(platform::Dnes()));
    // Each amount is formatted with the currency unit appended and padded on the left to
    // SirkaCastky characters.
    const std::string maska = "#,##0.00 " + Stav.JednotkaMeny;
    const auto castka = [&](double x) {
        return funkce::ZarovnejVpravo(platform::FormatFloat(maska, x), SirkaCastky);
    };
    const auto popiska = [](const QLabel *l) { return l->text().toStdString(); };

    // After each label except the first, a fixed run of spaces (8, 8 and 6) is inserted before its
    // right-aligned amount.
    const std::string text =
        nadpis + "\r\n" + funkce::OpakujZnak('=', PocetZnakuUtf8(nadpis)) + "\r\n" + "\r\n" +
        popiska(ui_->La_PocStavPopiska) + castka(Stav.PocatecniStav) + "\r\n" +
        popiska(ui_->La_PrijemPopiska) + std::string(8, ' ') + castka(prijmy) + "\r\n" +
        popiska(ui_->La_VydajPopiska) + std::string(8, ' ') + castka(vydaje) + "\r\n" +
        popiska(ui_->La_ZustatekPopiska) + std::string(6, ' ') + castka(zustatek);
    funkce::ZobrazTextRozsirene(QStringLiteral("Celkový přehled"), funkce::Q(text),
                                450, 270, false, 2, true, true);
}
