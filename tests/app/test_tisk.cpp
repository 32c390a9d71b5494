// Printing on the real main window: the report data module, the print mode, the variables that
// every template receives, vouchers, cash books and period overviews rendered to PDF and read
// back with pdftotext, and what the user sees when a template is missing or broken.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "program_slozka.h"
#include "slova_pdf.h"
#include "strazce.h"
#include "zachyceni_sestav.h"
#include "zaznam_rozhrani.h"

#include "datastore/databaze.h"
#include "platform/format.h"
#include "report/qt/okna.h"

#include <QAction>
#include <QBuffer>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testpodpora::Najdi;

namespace {

using testpodpora::U;

using testpodpora::TPredani;
using testpodpora::TZachyceniSestav;

// One record of the period database as a test writes it; Priprav copies each field into
// databaze::TZazn. The text fields are plain pointers, so whatever they point to must stay alive
// until Priprav has inserted the record.
struct TZaznam {
    const char *datum;
    const char *cislo;
    const char *popis;
    const char *platce;
    // Note or code of the record. A voucher prints it only when UvadetPznNaDoklad=1, which shows
    // as Pzn_kod_pouzit '1'.
    const char *pzn;
    // Accounting entry text. Pieces are separated by "|" and are usually "account=amount". The
    // tables also use empty pieces, a piece without "=" and free text that has no "=" at all.
    const char *predpis;
    // Receipt and expenditure amounts. Where a test needs the voucher title it takes the receipt
    // heading only when prijem > vydaj, so two zero amounts count as an expenditure.
    double prijem;
    double vydaj;
};

// A small period: receipts and expenditures in three months.
const std::vector<TZaznam> MalaKniha = {
    {"2026-01-05", "PPD_0001", "Poplatek za odpad", "Jan Novák", "1340", "211=1200,00", 1200, 0},
    {"2026-01-09", "VPD_0001", "Kancelářské potřeby", "Papírnictví Hora", "5139", "501", 0, 486.5},
    {"2026-02-14", "PPD_0002", "Pronájem sálu", "Spolek rybářů", "2132", "", 2500, 0},
    {"2026-03-20", "VPD_0002", "Poštovné", "Česká pošta", "5161", "518=132,00", 0, 132},
};

// Fixture shared by all print tests. Priprav writes the program folder and the period database,
// then Spust starts the main window on that folder, so Priprav must come first. Member order
// matters: zachyceni is constructed before the guard that takes it and destroyed after it, and
// okno is destroyed first of all.
class Tisk : public ::testing::Test {
protected:
    // The settings file's lines; the period database with its opening balance and records.
    void Priprav(const std::string &nastaveni, const std::vector<TZaznam> &zaznamy,
                 double pocatecniStav = 0, int rok = testpodpora::Rok)
    {
        // The settings file is written before the period is created and before any window exists,
        // because the window reads the folder when it starts.
        slozka.ZapisNastaveni(nastaveni);
        slozka.VytvorObdobi(0, pocatecniStav, rok);
        for (const TZaznam &z : zaznamy) {
            databaze::TZazn r;
            r.Datum = funkce::ISONaDatum(z.datum);
            r.CisloDokladu = z.cislo;
            r.Popis = z.popis;
            r.Platce_prijemce = z.platce;
            r.Pzn_kod = z.pzn;
            r.UctovaciPredpis = z.predpis;
            r.Prijem = z.prijem;
            r.Vydaj = z.vydaj;
            // ASSERT_GT inside a void helper returns only from Priprav, not from the test, so a
            // failed insert leaves the test running with fewer records.
            ASSERT_GT(databaze::VlozZaznam(slozka.Databaze(rok), r), 0);
        }
    }

    // The main window and after it the report data module, as the program starts.
    void Spust()
    {
        // A new window replaces any earlier one. The locale test relies on this: it starts a fresh
        // window for each format.
        okno = std::make_unique<TOknoTestu>(slozka.Adresar());
        okno->show();
    }

    // Looks up the action by its object name in the window's children.
    QAction *Akce(const char *nazev) const { return Najdi<QAction>(*okno, nazev); }

    // Selects the row of the page on show (from 0) and prints its voucher.
    void TiskniDoklad(int radek)
    {
        // Column 1 is used only to make a cell current; the row, counted from 0, picks the record
        // whose voucher is printed.
        Najdi<QTableWidget>(*okno, "SGrid")->setCurrentCell(radek, 1);
        Akce("Akce_TiskDokladu")->trigger();
    }

    // Returns the expression of the first variable with this name. A missing name records a
    // non-fatal failure and yields an empty string, so the comparison that follows fails as well.
    std::string Hodnota(const std::vector<report::TPromenna> &promenne, const char *nazev) const
    {
        for (const report::TPromenna &p : promenne)
            if (p.Nazev == nazev)
                return p.Vyraz;
        ADD_FAILURE() << "chybí proměnná " << nazev;
        return {};
    }

    // Keeps the order of the variables, which the tests compare against SpolecneNazvy and its
    // extensions.
    static std::vector<std::string> Nazvy(const std::vector<report::TPromenna> &promenne)
    {
        std::vector<std::string> n;
        for (const report::TPromenna &p : promenne)
            n.push_back(p.Nazev);
        return n;
    }

    // Each call writes the prepared report to the same vystup.pdf in the program folder, replacing
    // the previous file, and returns the text read back from it.
    std::string TextPdf(const report::TPripravenaSestava &pripravena)
    {
        return testpodpora::TextSestavy(pripravena, slozka.Soubor("vystup.pdf"));
    }

    // The last preview's text.
    std::string TextNahledu()
    {
        // With no captured preview the test fails here and gets empty text, rather than indexing
        // an empty vector.
        if (zachyceni.Nahledy.empty()) {
            ADD_FAILURE() << "náhled se neukázal";
            return {};
        }
        return TextPdf(zachyceni.Nahledy.back().Pripravena);
    }

    // Full path of a template in the program folder's Ses subfolder, in the same form the report
    // object reports its template path.
    std::string Sablona(const char *soubor) const { return slozka.Soubor("Ses/" + std::string(soubor)); }

    testpodpora::TProgramovaSlozka slozka;
    // Records every message box the program shows, with its text, icon and title.
    testpodpora::TZaznamRozhrani rozhrani;
    // Collects what the report layer hands over: Nahledy for previews and Navrhare for designer
    // openings, each with its template and variables.
    TZachyceniSestav zachyceni;
    report::qt::TRozhraniSestavyGuard guard{zachyceni};
    std::unique_ptr<TOknoTestu> okno;
};

// The fourteen variables every report receives, in the order they are passed. The voucher appends
// its own variables after them, and the overview templates append TypSestavy.
const std::vector<std::string> SpolecneNazvy = {
    "Nazev", "Ulice", "PSC", "Mesto", "ICO", "Tel", "Email", "WEB", "PrikazceOperace",
    "SpravceRozpoctu", "Pokladnik", "UcetniObdobi", "JednotkaMeny", "PocatecniStav",
};

::testing::AssertionResult Obsahuje(const std::string &text, const std::string &hledane)
{
    // On failure the whole text is printed, so the difference can be seen in the test log.
    if (text.find(hledane) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << hledane << "\" není v textu:\n" << text;
}

// Counts occurrences that do not overlap: the search resumes after the end of each match, so "aa"
// is found once in "aaa".
std::size_t Pocet(const std::string &text, const std::string &hledane)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(hledane); i != std::string::npos;
         i = text.find(hledane, i + hledane.size()))
        ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// The report data module

TEST_F(Tisk, ModulNastaviSestavuAExportPdf)
{
    // An empty settings file and an empty period; only the module's configuration is checked.
    Priprav("", {});
    Spust();
    const std::string adresar = okno->Stav.AdresarProgramu;
    // The engine's settings file lies directly in the program folder; AdresarProgramu already ends
    // with a separator, since the name is simply appended.
    EXPECT_EQ(okno->ModulTisku.frxReport1.SouborNastaveni(), adresar + "FastReport.ini");
    // The report's database file is only set by NastavPromenneTisku, so it is called before that
    // value is compared.
    okno->NastavPromenneTisku();
    EXPECT_EQ(okno->ModulTisku.frxReport1.SouborDatabaze(), okno->SouborDatabaze());
    const report::qt::TExportPdf &pdf = okno->ModulTisku.frxPDFExport1;
    // The PDF title and the message titles below are the application title of this test program.
    EXPECT_EQ(pdf.Titulek, "test_app_tisk");
    EXPECT_EQ(pdf.Autor, "");
    EXPECT_EQ(pdf.Producent, BREVANTALUX_WEB_HOST);
    EXPECT_EQ(pdf.VychoziNazevSouboru, "nový soubor");
    EXPECT_TRUE(pdf.DotazNaPrepsani);
    EXPECT_EQ(okno->ModulTisku.frLocalizationController1.Jazyk(), "Czech");
    // A normal start with the Czech translation present shows no message.
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// One localization case: the language set in [Nastaveni], an optional translation file to delete,
// the language the controller ends up with, and the expected message.
struct TJazyk {
    const char *nazev;
    const char *jazyk;
    const char *smazany;   // translation file removed from the program folder, or nullptr
    const char *nactenyJazyk;
    const char *zprava;    // the one message, or nullptr
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TJazyk &p, std::ostream *os) { *os << p.nazev; }

// Slovak without its file falls back to Czech and reports the problem in Slovak. The language name
// is matched case-sensitively: "slovak" and "English" both end up as Czech without any message,
// even when Czech.xml has been deleted.
const TJazyk Jazyky[] = {
    {"Cestina", "Czech", nullptr, "Czech", nullptr},
    {"CestinaBezSouboru", "Czech", "Czech.xml", "Czech",
     "Nebyl nalezen soubor pro lokalizaci programu do českého jazyka!"},
    {"Slovenstina", "Slovak", nullptr, "Slovak", nullptr},
    {"SlovenstinaBezSouboru", "Slovak", "Slovak.xml", "Czech",
     "Nebol nájdený súbor pre lokalizáciu programu do slovenského jazyka!"},
    {"MalaPismena", "slovak", "Czech.xml", "Czech", nullptr},
    {"JinyJazyk", "English", nullptr, "Czech", nullptr},
};

// Fixture that runs each TJazyk case on a fresh program folder.
class JazykModulu : public Tisk, public ::testing::WithParamInterface<TJazyk> {};

TEST_P(JazykModulu, PrekladNeboJednaZprava)
{
    const TJazyk &j = GetParam();
    Priprav("[Nastaveni]\nJazyk=" + std::string(j.jazyk) + "\n", {});
    // The translation file is deleted after the folder is prepared but before the window starts,
    // because the module loads the translation at start.
    if (j.smazany)
        std::filesystem::remove(slozka.Soubor("Lokalizace/" + std::string(j.smazany)));
    Spust();
    EXPECT_EQ(okno->ModulTisku.frLocalizationController1.Jazyk(), j.nactenyJazyk);
    if (!j.zprava) {
        EXPECT_TRUE(rozhrani.Zpravy.empty());
        return;
    }
    // Exactly one message box, with no icon and titled with the application title.
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U(j.zprava));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::NoIcon);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, QStringLiteral("test_app_tisk"));
}

// Each test is named after the case's nazev, which must therefore be a valid test name: letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Tisk, JazykModulu, ::testing::ValuesIn(Jazyky),
                         [](const auto &i) { return std::string(i.param.nazev); });

// ---------------------------------------------------------------------------------------------
// The print mode

// A small icon theme with the two pictures of the print modes, in force for its lifetime, so
// that the pictures can be told apart whatever theme the machine has.
class TMotivIkon {
public:
    // Saves the current search paths and theme name, then builds a theme called "test" inside the
    // program folder. It holds one 16×16 directory with a solid blue picture for preview mode and
    // a solid red one for designer mode.
    explicit TMotivIkon(const testpodpora::TProgramovaSlozka &slozka)
        : cesty_(QIcon::themeSearchPaths()), motiv_(QIcon::themeName())
    {
        const std::string koren = slozka.Soubor("ikony");
        std::filesystem::create_directories(koren + "/test/16x16/actions");
        slozka.ZapisSoubor("ikony/test/index.theme",
                           "[Icon Theme]\nName=test\nDirectories=16x16/actions\n\n"
                           "[16x16/actions]\nSize=16\nType=Fixed\n");
        for (const auto &[nazev, barva] : {std::pair{"document-print-preview", Qt::blue},
                                           std::pair{"document-properties", Qt::red}}) {
            QImage obrazek(16, 16, QImage::Format_RGB32);
            obrazek.fill(barva);
            obrazek.save(QString::fromStdString(koren + "/test/16x16/actions/") + nazev
                         + ".png");
        }
        // The theme must be in force before Spust, so that the window's icons are looked up in it.
        QIcon::setThemeSearchPaths({QString::fromStdString(koren)});
        QIcon::setThemeName(QStringLiteral("test"));
    }
    // Restores the saved search paths and theme, so the other tests see the machine's theme again.
    ~TMotivIkon()
    {
        QIcon::setThemeSearchPaths(cesty_);
        QIcon::setThemeName(motiv_);
    }

private:
    QStringList cesty_;
    QString motiv_;
};

// RezimTisku 0 is preview mode and 3 is designer mode. Every print action and both toolbar buttons
// must carry the picture of the current mode.
TEST_F(Tisk, RezimTiskuMeniObrazkyAOpakovanaVolbaJenHlasi)
{
    Priprav("", MalaKniha);
    // Created before the window, so that its icons come from the test theme.
    TMotivIkon motiv(slozka);
    Spust();
    const char *const tiskove[] = {
        "Akce_TiskPokladniKnihy", "Akce_TiskPokladniKnihy2", "Akce_TiskPokladniKnihy3",
        "Akce_TiskPrijmyVydajeZaObdobi", "Akce_TiskPrijmyZaObdobi", "Akce_TiskVydajeZaObdobi",
        "Akce_TiskDokladu", "Akce_TiskPruvodky", "Akce_Vycetka", "Akce_InventarizacniZapis",
    };
    // Checks all ten print actions and the two toolbar buttons against one icon name, and names
    // the failing one in its message.
    const auto obrazky = [&](const char *nazev) {
        for (const char *a : tiskove)
            EXPECT_EQ(Akce(a)->icon().name(), QString::fromLatin1(nazev)) << a;
        for (const char *t : {"Tl_TiskPokladniKnihy", "Tl_TiskDokladu"})
            EXPECT_EQ(Najdi<QToolButton>(*okno, t)->icon().name(), QString::fromLatin1(nazev))
                << t;
    };
    EXPECT_EQ(okno->Stav.RezimTisku, 0);
    obrazky("document-print-preview");
    // The two mode menu items always keep their own pictures, whatever mode is in force.
    EXPECT_EQ(Akce("HMenu_RezimNahled")->icon().name(), QStringLiteral("document-print-preview"));
    EXPECT_EQ(Akce("HMenu_RezimEdit")->icon().name(), QStringLiteral("document-properties"));

    // Switching to designer mode changes the mode and the icons without showing any message.
    Akce("HMenu_RezimEdit")->trigger();
    EXPECT_EQ(okno->Stav.RezimTisku, 3);
    obrazky("document-properties");
    EXPECT_TRUE(rozhrani.Zpravy.empty());

    // In the designer mode the commands open the designer with their variables.
    TiskniDoklad(0);
    Akce("Akce_TiskPokladniKnihy")->trigger();
    EXPECT_TRUE(zachyceni.Nahledy.empty());
    ASSERT_EQ(zachyceni.Navrhare.size(), 2u);
    EXPECT_EQ(zachyceni.Navrhare[0].Sablona, Sablona("DokladJednoduchy.fr3"));
    EXPECT_EQ(Hodnota(zachyceni.Navrhare[0].Promenne, "CisloDokladu"), "'PPD_0001'");
    EXPECT_EQ(zachyceni.Navrhare[1].Sablona, Sablona("PokladniKniha1.fr3"));
    // The cash book in designer mode gets only the common variables.
    EXPECT_EQ(Nazvy(zachyceni.Navrhare[1].Promenne), SpolecneNazvy);

    // Choosing the mode already in force keeps it and only informs the user, with no icon.
    Akce("HMenu_RezimEdit")->trigger();
    EXPECT_EQ(okno->Stav.RezimTisku, 3);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Tento režim tiskového modulu je již navolen."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::NoIcon);

    // Back in preview mode the next print produces a preview again.
    Akce("HMenu_RezimNahled")->trigger();
    EXPECT_EQ(okno->Stav.RezimTisku, 0);
    obrazky("document-print-preview");
    Akce("Akce_TiskPokladniKnihy")->trigger();
    EXPECT_EQ(zachyceni.Nahledy.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The common variables

TEST_F(Tisk, SpolecnePromenneVPoradiATvaru)
{
    // The settings give a name containing an apostrophe and the year 2025. The period uses a
    // 1234.5 opening balance and a single receipt of 100.
    Priprav("[Subjekt]\nNazev=Spolek U Pat'a\nUlice=Náves 1\nPSC=123 45\nMesto=Lhota\n"
            "Pokladnik=Petr Veselý\n[Nastaveni]\nUcetniObdobi=2025\n",
            {{"2025-04-01", "PPD_0001", "Členské příspěvky", "", "", "", 100, 0}}, 1234.5, 2025);
    Spust();
    Akce("Akce_TiskPokladniKnihy")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    // Texts are passed quoted in apostrophes, and an apostrophe inside is doubled. Settings that
    // are not given arrive as '', the currency defaults to 'CZK', and the opening balance is an
    // unquoted number with a decimal point.
    const std::vector<report::TPromenna> ocekavane = {
        {"Nazev", "'Spolek U Pat''a'"}, {"Ulice", "'Náves 1'"},   {"PSC", "'123 45'"},
        {"Mesto", "'Lhota'"},           {"ICO", "''"},            {"Tel", "''"},
        {"Email", "''"},                {"WEB", "''"},            {"PrikazceOperace", "''"},
        {"SpravceRozpoctu", "''"},      {"Pokladnik", "'Petr Veselý'"},
        {"UcetniObdobi", "'2025'"},     {"JednotkaMeny", "'CZK'"}, {"PocatecniStav", "1234.5"},
    };
    const auto &promenne = zachyceni.Nahledy[0].Promenne;
    ASSERT_EQ(promenne.size(), ocekavane.size());
    // Names and expressions are compared position by position, so both the order and the form are
    // checked.
    for (std::size_t i = 0; i < ocekavane.size(); ++i) {
        EXPECT_EQ(promenne[i].Nazev, ocekavane[i].Nazev);
        EXPECT_EQ(promenne[i].Vyraz, ocekavane[i].Vyraz) << ocekavane[i].Nazev;
    }
    const std::string text = TextNahledu();
    EXPECT_TRUE(Obsahuje(text, "Spolek U Pat'a Účetní období: 2025"));
    // The number is printed in Czech form: blank as thousands separator and comma as decimal mark.
    // The balance after the receipt is 1234.5 + 100 = 1334.5.
    EXPECT_TRUE(Obsahuje(text, "Počáteční stav: 1 234,50 CZK"));
    EXPECT_TRUE(Obsahuje(text, "1. 4. 2025 PPD_0001 Členské příspěvky 100,00 0,00 1 334,50"));
    EXPECT_TRUE(Obsahuje(text, "Konečný zůstatek 1 334,50"));
}

// ---------------------------------------------------------------------------------------------
// Vouchers

TEST_F(Tisk, DokladPrijmuSCastkouSlovy)
{
    // PocetDokladu=0 in the settings yields one copy, shown as variable '1', and no cutting line.
    // UvadetPznNaDoklad=1 makes the note print.
    Priprav("[Subjekt]\nNazev=Obec Lhota\nICO=00123456\nPokladnik=Petr Veselý\n"
            "PrikazceOperace=Jan Starosta\nSpravceRozpoctu=Eva Malá\n"
            "[Nastaveni]\nPocetDokladu=0\nUvadetPznNaDoklad=1\n",
            {{"2026-03-05", "PPD_0007", "Poplatek za odpad", "Jan O'Neil", "1340", "",
              1234.56, 0}});
    Spust();
    TiskniDoklad(0);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const TPredani &p = zachyceni.Nahledy[0];
    EXPECT_EQ(p.Sablona, Sablona("DokladJednoduchy.fr3"));
    std::vector<std::string> nazvy = SpolecneNazvy;
    // The voucher's own variables in the order they follow the common ones: four account/amount
    // pairs of the entry, then the number of copies.
    for (const char *n : {"Nadpis", "CisloDokladu", "Datum", "Pohyb", "Castka", "CastkaSlovy",
                          "UcelPlatby", "Platce_prijemce", "Pzn_kod", "Pzn_kod_pouzit",
                          "UctPredUcet1", "UctPredCastka1", "UctPredUcet2", "UctPredCastka2",
                          "UctPredUcet3", "UctPredCastka3", "UctPredUcet4", "UctPredCastka4",
                          "PocetDokladu"})
        nazvy.push_back(n);
    EXPECT_EQ(Nazvy(p.Promenne), nazvy);
    EXPECT_EQ(Hodnota(p.Promenne, "Nadpis"), "'Příjmový pokladní doklad'");
    EXPECT_EQ(Hodnota(p.Promenne, "Pohyb"), "'1'");
    // The amount variable is already formatted, with a no-break space as thousands separator. Only
    // the whole crowns, 1234, are spelled out in words; the 56 hellers are not.
    EXPECT_EQ(Hodnota(p.Promenne, "Castka"), "'1\u00A0234,56'");
    EXPECT_EQ(Hodnota(p.Promenne, "CastkaSlovy"), "'jedentisícdvěstětřicetčtyři'");
    EXPECT_EQ(Hodnota(p.Promenne, "PocetDokladu"), "'1'");
    EXPECT_EQ(Hodnota(p.Promenne, "Pzn_kod_pouzit"), "'1'");
    ASSERT_EQ(p.Pripravena.Strany.size(), 1u);

    const std::string text = TextPdf(p.Pripravena);
    EXPECT_TRUE(Obsahuje(text, "Obec Lhota Příjmový pokladní doklad"));
    EXPECT_TRUE(Obsahuje(text, "Číslo dokladu: PPD_0007"));
    EXPECT_TRUE(Obsahuje(text, "Datum: 5. března 2026"));
    EXPECT_TRUE(Obsahuje(text, "IČO: 00123456"));
    EXPECT_TRUE(Obsahuje(text, "Přijato od: Jan O'Neil"));
    EXPECT_TRUE(Obsahuje(text, "Účel platby: Poplatek za odpad"));
    EXPECT_TRUE(Obsahuje(text, "Poznámka / kód: 1340"));
    EXPECT_TRUE(Obsahuje(text, "Částka: 1 234,56 CZK"));
    EXPECT_TRUE(Obsahuje(text, "Slovy: jedentisícdvěstětřicetčtyři"));
    EXPECT_TRUE(Obsahuje(text, "Petr Veselý Jan Starosta Eva Malá"));
    // The heading appears once, because there is one copy on the sheet.
    EXPECT_EQ(Pocet(text, "Příjmový pokladní doklad"), 1u);
    EXPECT_EQ(Pocet(text, "zde oddělte"), 0u);
}

// The voucher takes the selected record's stored amounts, so that a locale whose decimal
// separator is a point prints a receipt as a receipt and an expenditure of 222 as 222.
TEST_F(Tisk, DokladZUlozenychHodnotVKazdemLocale)
{
    // The same two records are printed under Czech formats and under formats that use a decimal
    // point. Only the formatting of Castka may differ; the heading and the words come from the
    // stored values.
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    const struct {
        const char *nazev;
        platform::TFormatSettings format;
        const char *prijem;
        const char *vydaj;
    } pripady[] = {
        {"cs", platform::TFormatSettings::Czech(), "'21\u00A0353,45'", "'222,00'"},
        {"en", anglicke, "'21,353.45'", "'222.00'"},
    };
    Priprav("", {{"2026-03-05", "PPD_0001", "Tržba", "", "", "", 21353.45, 0},
                 {"2026-03-06", "VPD_0001", "Nákup", "", "", "", 0, 222}});
    for (const auto &p : pripady) {
        const testpodpora::TStrazFormatu format(p.format);
        // Clearing the captures makes indexes 0 and 1 refer to this pass's two vouchers.
        zachyceni.Nahledy.clear();
        Spust();
        TiskniDoklad(0);
        // Row 0 is the receipt dated 5 March and row 1 the expenditure dated 6 March.
        TiskniDoklad(1);
        ASSERT_EQ(zachyceni.Nahledy.size(), 2u) << p.nazev;
        const auto &prijem = zachyceni.Nahledy[0].Promenne;
        EXPECT_EQ(Hodnota(prijem, "Nadpis"), "'Příjmový pokladní doklad'") << p.nazev;
        EXPECT_EQ(Hodnota(prijem, "Castka"), p.prijem) << p.nazev;
        EXPECT_EQ(Hodnota(prijem, "CastkaSlovy"), "'dvacetjedentisíctřistapadesáttři'") << p.nazev;
        const auto &vydaj = zachyceni.Nahledy[1].Promenne;
        EXPECT_EQ(Hodnota(vydaj, "Nadpis"), "'Výdajový pokladní doklad'") << p.nazev;
        EXPECT_EQ(Hodnota(vydaj, "Castka"), p.vydaj) << p.nazev;
        EXPECT_EQ(Hodnota(vydaj, "CastkaSlovy"), "'dvěstědvacetdvě'") << p.nazev;
        // The window is destroyed while this pass's format settings are still in force, and the
        // next pass starts a new one.
        okno.reset();
    }
}

// One voucher case: the record, extra lines for [Nastaveni], the expected template, selected
// variable values, texts that must and must not appear, and the number of headings on the sheet.
struct TDoklad {
    const char *nazev;
    TZaznam zaznam;
    const char *nastaveni;
    const char *sablona;
    std::vector<std::pair<const char *, const char *>> promenne;
    std::vector<const char *> text;     // lines of the PDF (blanks made single)
    std::vector<const char *> neniVTextu;
    std::size_t pocetDokladu;           // copies on the sheet
};

void PrintTo(const TDoklad &d, std::ostream *os) { *os << d.nazev; }

// With default settings a voucher prints two copies divided by "zde oddělte". Without
// UvadetPznNaDoklad the note stays off (Pzn_kod_pouzit '0'). Zero amounts give the expenditure
// heading and "nula". An entry has four slots, so a fifth piece is dropped. An empty piece leaves
// its slot empty and the next piece takes the following slot. A lone account without "=" gets the
// record's whole amount, which the simple template does not print.
const TDoklad Doklady[] = {
    {"Vydaj",
     {"2026-02-11", "VPD_0003", "Občerstvení na schůzi", "Obchod U Lípy", "5175", "", 0, 754},
     "",
     "DokladJednoduchy.fr3",
     {{"Nadpis", "'Výdajový pokladní doklad'"}, {"Pohyb", "'0'"}, {"Castka", "'754,00'"},
      {"CastkaSlovy", "'sedmsetpadesátčtyři'"}, {"Pzn_kod_pouzit", "'0'"},
      {"PocetDokladu", "'2'"}},
     {"Výdajový pokladní doklad", "Vyplaceno komu: Obchod U Lípy", "Částka: 754,00 CZK",
      "Slovy: sedmsetpadesátčtyři", "zde oddělte"},
     {"Poznámka / kód", "5175"},
     2},
    {"ObeCastkyNulove",
     {"2026-01-01", "PPD_0009", "Import", "", "", "", 0, 0},
     "",
     "DokladJednoduchy.fr3",
     {{"Nadpis", "'Výdajový pokladní doklad'"}, {"Castka", "'0,00'"}, {"CastkaSlovy", "'nula'"}},
     {"Částka: 0,00 CZK", "Slovy: nula"},
     {},
     2},
    {"PetDvojicPredpisu",
     {"2026-04-02", "PPD_0010", "Dotace", "Kraj", "", "1=1,00|2=2,00|3=3,00|4=4,00|5=5,00", 15, 0},
     "PouzivatUctovaciPredpis=1\nPocetDokladu=0\n",
     "DokladUcto.fr3",
     {{"UctPredUcet1", "'1'"}, {"UctPredCastka4", "'4,00'"}, {"PocetDokladu", "'1'"}},
     {"Účtovací předpis Účet Částka", "1 1,00", "2 2,00", "3 3,00", "4 4,00"},
     {"5 5,00"},
     1},
    {"PrazdnyKusPredpisu",
     {"2026-04-03", "VPD_0011", "Opravy", "Stavba s.r.o.", "", "511=100,00||518=50,00", 0, 150},
     "PouzivatUctovaciPredpis=1\n",
     "DokladUcto.fr3",
     {{"UctPredUcet1", "'511'"}, {"UctPredUcet2", "''"}, {"UctPredCastka2", "''"},
      {"UctPredUcet3", "'518'"}, {"UctPredCastka3", "'50,00'"}},
     {"511 100,00", "518 50,00"},
     {},
     2},
    {"JedenUcetBezRovnitka",
     {"2026-04-04", "PPD_0012", "Nájem", "Jan Novák", "", "211100", 1500, 0},
     "PouzivatUctovaciPredpis=0\n",
     "DokladJednoduchy.fr3",
     {{"UctPredUcet1", "'211100'"}, {"UctPredCastka1", "'1\u00A0500,00'"},
      {"UctPredUcet2", "''"}},
     {"Částka: 1 500,00 CZK"},
     {"211100"},
     2},
};

// Fixture that runs each TDoklad case on its own period holding a single record.
class DokladZaznamu : public Tisk, public ::testing::WithParamInterface<TDoklad> {};

TEST_P(DokladZaznamu, PromenneAStrana)
{
    const TDoklad &d = GetParam();
    // The case's settings lines are appended under a [Nastaveni] header.
    Priprav(std::string("[Nastaveni]\n") + d.nastaveni, {d.zaznam});
    Spust();
    TiskniDoklad(0);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const TPredani &p = zachyceni.Nahledy[0];
    // PouzivatUctovaciPredpis=1 selects DokladUcto.fr3; otherwise DokladJednoduchy.fr3 is used.
    EXPECT_EQ(p.Sablona, Sablona(d.sablona));
    for (const auto &[nazev, hodnota] : d.promenne)
        EXPECT_EQ(Hodnota(p.Promenne, nazev), hodnota) << nazev;
    ASSERT_EQ(p.Pripravena.Strany.size(), 1u);
    const std::string text = TextPdf(p.Pripravena);
    for (const char *radek : d.text)
        EXPECT_TRUE(Obsahuje(text, radek));
    for (const char *radek : d.neniVTextu)
        EXPECT_FALSE(Obsahuje(text, radek));
    // The same rule as the voucher's title: receipt only when the receipt is larger.
    const std::string nadpis = d.zaznam.prijem > d.zaznam.vydaj ? "Příjmový pokladní doklad"
                                                                 : "Výdajový pokladní doklad";
    EXPECT_EQ(Pocet(text, nadpis), d.pocetDokladu);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

INSTANTIATE_TEST_SUITE_P(Tisk, DokladZaznamu, ::testing::ValuesIn(Doklady),
                         [](const auto &i) { return std::string(i.param.nazev); });

// With an empty period no row is current, so printing a voucher only shows an information message.
// No preview appears and no template is loaded into the report object.
TEST_F(Tisk, DokladBezVybranehoZaznamu)
{
    Priprav("", {});
    Spust();
    Akce("Akce_TiskDokladu")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Není dostupná identifikace záznamu. Tisk bude přerušen."));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    EXPECT_TRUE(zachyceni.Nahledy.empty());
    EXPECT_TRUE(okno->ModulTisku.frxReport1.Soubor().empty());
}

// ---------------------------------------------------------------------------------------------
// Cash books and overviews

struct TSestavaObdobi {
    // One period report: its action, the template it must load, lines that must appear and texts
    // that must not.
    const char *nazev;
    const char *akce;
    const char *sablona;
    std::vector<const char *> text;
    std::vector<const char *> neniVTextu;
};

void PrintTo(const TSestavaObdobi &s, std::ostream *os) { *os << s.nazev; }

// The data is MalaKniha with an opening balance of 5000. Running balances: 6200, then 6200 -
// 486.50 = 5713.50, 8213.50 and 8081.50; totals 3700 received and 618.50 spent. Book 1 omits payer
// and code, and has no carry-over on its single page. Book 2 adds payer and code but no entry;
// book 3 adds the entry. The overview lists every month through December. Receipts-only and
// expenditures-only share Prehled2.fr3, with a count column and a running sum.
const TSestavaObdobi SestavyObdobi[] = {
    {"Kniha1", "Akce_TiskPokladniKnihy", "PokladniKniha1.fr3",
     {"POKLADNÍ KNIHA", "Obec Lhota Účetní období: 2026", "Počáteční stav 5 000,00",
      "5. 1. 2026 PPD_0001 Poplatek za odpad 1 200,00 0,00 6 200,00",
      "9. 1. 2026 VPD_0001 Kancelářské potřeby 0,00 486,50 5 713,50",
      "14. 2. 2026 PPD_0002 Pronájem sálu 2 500,00 0,00 8 213,50",
      "20. 3. 2026 VPD_0002 Poštovné 0,00 132,00 8 081,50",
      "Celkem za období 3 700,00 618,50", "Konečný zůstatek 8 081,50", "Strana 1 z 1"},
     {"Jan Novák", "Převod"}},
    {"Kniha2", "Akce_TiskPokladniKnihy2", "PokladniKniha2.fr3",
     {"POKLADNÍ KNIHA ROZŠÍŘENÁ",
      "5. 1. 2026 PPD_0001 Poplatek za odpad Jan Novák 1340 1 200,00 0,00 6 200,00",
      "20. 3. 2026 VPD_0002 Poštovné Česká pošta 5161 0,00 132,00 8 081,50",
      "Konečný zůstatek 8 081,50"},
     {"211=1200,00"}},
    {"Kniha3", "Akce_TiskPokladniKnihy3", "PokladniKniha3.fr3",
     {"POKLADNÍ KNIHA ÚPLNÁ",
      "5. 1. 2026 PPD_0001 Poplatek za odpad Jan Novák 1340 211=1200,00 1 200,00 0,00 6 200,00",
      "9. 1. 2026 VPD_0001 Kancelářské potřeby Papírnictví Hora 5139 501 0,00 486,50 5 713,50",
      "Konečný zůstatek 8 081,50"},
     {}},
    {"Prehled", "Akce_TiskPrijmyVydajeZaObdobi", "Prehled.fr3",
     {"PŘÍJMY A VÝDAJE ZA OBDOBÍ", "leden 1 200,00 486,50 713,50 5 713,50",
      "únor 2 500,00 0,00 2 500,00 8 213,50", "březen 0,00 132,00 -132,00 8 081,50",
      "prosinec 0,00 0,00 0,00 8 081,50", "Celkem 3 700,00 618,50 3 081,50 8 081,50",
      "Konečný zůstatek: 8 081,50 CZK"},
     {}},
    {"PouzePrijmy", "Akce_TiskPrijmyZaObdobi", "Prehled2.fr3",
     {"PŘÍJMY ZA OBDOBÍ", "leden 1 1 200,00 1 200,00", "únor 1 2 500,00 3 700,00",
      "březen 0 0,00 3 700,00", "Celkem 2 3 700,00", "Příjmy celkem za období: 3 700,00 CZK"},
     {"VÝDAJE"}},
    {"PouzeVydaje", "Akce_TiskVydajeZaObdobi", "Prehled2.fr3",
     {"VÝDAJE ZA OBDOBÍ", "leden 1 486,50 486,50", "únor 0 0,00 486,50",
      "březen 1 132,00 618,50", "Celkem 2 618,50", "Výdaje celkem za období: 618,50 CZK"},
     {"PŘÍJMY"}},
};

// Fixture that runs each TSestavaObdobi case on the same small period.
class SestavaObdobi : public Tisk, public ::testing::WithParamInterface<TSestavaObdobi> {};

TEST_P(SestavaObdobi, StranyZDatabazeObdobi)
{
    const TSestavaObdobi &s = GetParam();
    Priprav("[Subjekt]\nNazev=Obec Lhota\n", MalaKniha, 5000);
    Spust();
    Akce(s.akce)->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const TPredani &p = zachyceni.Nahledy[0];
    EXPECT_EQ(p.Sablona, Sablona(s.sablona));
    std::vector<std::string> nazvy = SpolecneNazvy;
    const std::string sablona = s.sablona;
    // The overview templates get TypSestavy, an unquoted number taken from the action's data, so
    // the shared Prehled2.fr3 can tell which variant it prints.
    if (sablona.starts_with("Prehled")) {
        nazvy.push_back("TypSestavy");
        EXPECT_EQ(Hodnota(p.Promenne, "TypSestavy"),
                  std::to_string(Akce(s.akce)->data().toInt()));
    }
    EXPECT_EQ(Nazvy(p.Promenne), nazvy);
    ASSERT_EQ(p.Pripravena.Strany.size(), 1u);
    const std::string text = TextPdf(p.Pripravena);
    for (const char *radek : s.text)
        EXPECT_TRUE(Obsahuje(text, radek));
    for (const char *radek : s.neniVTextu)
        EXPECT_FALSE(Obsahuje(text, radek));
}

INSTANTIATE_TEST_SUITE_P(Tisk, SestavaObdobi, ::testing::ValuesIn(SestavyObdobi),
                         [](const auto &i) { return std::string(i.param.nazev); });

// A print command called directly, not through its action, prints the variant it is given.
TEST_F(Tisk, PrimeVolaniPrikazuTiskneZadanouVolbu)
{
    // Same folder as the period reports: organisation name and MalaKniha with a 5000 opening
    // balance.
    Priprav("[Subjekt]\nNazev=Obec Lhota\n", MalaKniha, 5000);
    Spust();
    // Variant 3 of the cash book loads PokladniKniha3.fr3, and variant 2 of the overview loads
    // Prehled2.fr3 with TypSestavy 2.
    okno->Akce_TiskPokladniKnihyExecute(3);
    okno->Akce_TiskPrijmyVydajeZaObdobiExecute(2);
    ASSERT_EQ(zachyceni.Nahledy.size(), 2u);
    EXPECT_EQ(zachyceni.Nahledy[0].Sablona, Sablona("PokladniKniha3.fr3"));
    EXPECT_EQ(zachyceni.Nahledy[1].Sablona, Sablona("Prehled2.fr3"));
    EXPECT_EQ(Hodnota(zachyceni.Nahledy[1].Promenne, "TypSestavy"), "2");
    // Setting the mode through the print-module call switches to designer mode without a message.
    okno->AkceTiskovehoModulu(3);
    EXPECT_EQ(okno->Stav.RezimTisku, 3);
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

TEST_F(Tisk, KnihaNaViceStranachPrevadiSoucty)
{
    // Eighty records on one day alternate between a receipt of 100 and an expenditure of 10.
    // Totals are 4000 and 400, and the final balance is 1000 + 4000 - 400 = 4600.
    std::vector<TZaznam> zaznamy;
    std::vector<std::string> cisla;
    for (int i = 1; i <= 80; ++i)
        cisla.push_back("PD" + std::to_string(1000 + i));
    for (int i = 0; i < 80; ++i)
        zaznamy.push_back({"2026-05-01", cisla[std::size_t(i)].c_str(), "Tržba", "", "", "",
                           i % 2 ? 0.0 : 100.0, i % 2 ? 10.0 : 0.0});
    Priprav("", zaznamy, 1000);
    Spust();
    Akce("Akce_TiskPokladniKnihy")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const auto &strany = zachyceni.Nahledy[0].Pripravena.Strany;
    ASSERT_GE(strany.size(), 2u);
    const std::string text = TextNahledu();
    // Each page break has one outgoing and one incoming carry-over line, so there is one fewer of
    // each than there are pages.
    EXPECT_EQ(Pocet(text, "Převod na další stranu"), strany.size() - 1);
    EXPECT_EQ(Pocet(text, "Převod z předchozí strany"), strany.size() - 1);
    EXPECT_TRUE(Obsahuje(text, "Strana 2 z " + std::to_string(strany.size())));
    EXPECT_TRUE(Obsahuje(text, "Celkem za období 4 000,00 400,00"));
    EXPECT_TRUE(Obsahuje(text, "Konečný zůstatek 4 600,00"));
    // The carry-over to the next page equals the carry-over from the previous one.
    const QString t = QString::fromStdString(text);
    // Only the first match of each expression is taken: the carry-over leaving page 1 and the one
    // arriving on page 2.
    const QRegularExpression na(QStringLiteral("Převod na další stranu ([0-9 ,]+)\n"));
    const QRegularExpression z(QStringLiteral("Převod z předchozí strany ([0-9 ,]+)\n"));
    const auto m1 = na.match(t);
    const auto m2 = z.match(t);
    ASSERT_TRUE(m1.hasMatch() && m2.hasMatch());
    EXPECT_EQ(m1.captured(1), m2.captured(1));
}

// Amounts of millions, negative balances included, stand whole in their boxes: a text wider
// than its box would be cut off at the box's edge.
TEST_F(Tisk, CastkyKnihySeVejdouDoSvychPoli)
{
    // Thirty receipts of 48888.88 (1 466 666.40) and thirty expenditures of 88888.88 (2 666
    // 666.40) from 5000 give a final balance of -1 195 000.00.
    std::vector<std::string> cisla;
    for (int i = 1; i <= 60; ++i)
        cisla.push_back("PD" + std::to_string(1000 + i));
    std::vector<TZaznam> zaznamy;
    for (int i = 0; i < 60; ++i)
        zaznamy.push_back({"2026-05-01", cisla[std::size_t(i)].c_str(), "Tržba", "", "", "",
                           i % 2 ? 0.0 : 48888.88, i % 2 ? 88888.88 : 0.0});
    Priprav("", zaznamy, 5000);
    Spust();
    // The PDF writer on a memory buffer serves only as the device whose resolution the font
    // metrics are measured at.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter zarizeni(&pdf);
    // Matches amount texts only: an optional minus, groups of three digits separated by a blank or
    // no-break space, a comma and two decimals.
    const QRegularExpression castka(QStringLiteral("^-?\\d{1,3}([ \\x{00A0}]\\d{3})*,\\d\\d$"));
    for (const char *akce :
         {"Akce_TiskPokladniKnihy", "Akce_TiskPokladniKnihy2", "Akce_TiskPokladniKnihy3"}) {
        Akce(akce)->trigger();
        ASSERT_FALSE(zachyceni.Nahledy.empty());
        std::size_t castek = 0;
        for (const report::TStrana &strana : zachyceni.Nahledy.back().Pripravena.Strany)
            for (const report::TPrvek &p : strana.Prvky) {
                const QString text = QString::fromStdString(p.Text);
                if (p.Druh != report::TPrvek::TDruh::Text || !castka.match(text).hasMatch())
                    continue;
                ++castek;
                QFont f(QString::fromStdString(p.Pismo.Rodina));
                f.setPointSizeF(p.Pismo.Velikost);
                f.setBold(p.Pismo.Tucne);
                f.setItalic(p.Pismo.Kurziva);
                // The text advance in device pixels is converted to millimetres: pixels × 25.4 /
                // dpi.
                const double sirka = QFontMetricsF(f, &zarizeni).horizontalAdvance(text) * 25.4
                                     / zarizeni.logicalDpiX();
                // Half a millimetre of the box on each side stays free.
                EXPECT_LE(sirka, p.Sirka - 1.0) << akce << ": " << p.Text;
            }
        EXPECT_TRUE(Obsahuje(TextNahledu(), "Konečný zůstatek -1 195 000,00")) << akce;
        // More than a hundred amounts per book makes sure the check really ran over the rows, sums
        // and carry-overs.
        EXPECT_GT(castek, 100u) << akce;
    }
}

// ---------------------------------------------------------------------------------------------
// A large organisation's period: nothing drawn past its box

// The longest texts a record and the organisation take, and amounts of 99 999 999,99 whose
// totals reach 999 999 999,90.
const char *const DlouhyNazev =
    "Sdružení obcí mikroregionu Horní Pootaví, Šumava a Podbrdsko, zájmové svazy";
// Eighty characters long, and it ends in "Ško", whose presence shows the text was not cut.
const char *const DlouhyPlatce =
    "Sdružení dobrovolných hasičů a přátel historické techniky Dolní, organizace, Ško";
const char *const DlouhyPopis =
    "Mimořádná členská schůze s volbou výboru, pronájem sálu, občerstvení a doprava účastníků do "
    "Lhoty ČR";
const char *const DlouhaPoznamka = "Účet 231/kód akce 2026/Ž-výběr hotovosti";
// Ten pieces whose last, "91", has no "=". The voucher has only four slots, and the full cash book
// must wrap all of it.
const char *const DlouhyPredpis =
    "343=1263,47|518=50000000,00|501=49999999,99|321=1,00|325=2,00|378=3,00|379=4,00|381=5,00|"
    "384=6,00|91";
// The largest amount a record takes; ten of them total 999 999 999.90.
constexpr double NejvetsiCastka = 99999999.99;

// Ten expenditures of the largest amount, thirty records with the longest texts, ten receipts
// of the largest amount: the balance falls to -999 999 999,90 and comes back to 0,00.
std::vector<TZaznam> VelkeObdobi(std::vector<std::string> &cisla)
{
    // Fills cisla first; the returned records point into it, so the caller must keep cisla alive
    // and unchanged while they are used.
    cisla.clear();
    for (int i = 0; i < 50; ++i)
        cisla.push_back((i < 10 ? "VPD_" : "PPD_") + std::to_string(100000 + i));
    std::vector<TZaznam> z;
    for (int i = 0; i < 50; ++i) {
        // Records 0–9 are expenditures and 40–49 receipts, both of the largest amount. Records
        // 10–39 carry no amount, and record 20 has a short entry.
        const bool vydaj = i < 10;
        const bool prijem = i >= 40;
        z.push_back({"2026-12-28", cisla[std::size_t(i)].c_str(), DlouhyPopis, DlouhyPlatce,
                     DlouhaPoznamka, i == 20 ? "343=1263,47" : DlouhyPredpis,
                     prijem ? NejvetsiCastka : 0.0, vydaj ? NejvetsiCastka : 0.0});
    }
    return z;
}

std::string NastaveniVelkeOrganizace()
{
    // Long texts for every organisation setting that the reports print.
    return std::string("[Subjekt]\nNazev=") + DlouhyNazev
           + "\nUlice=Náměstí Svobody 1234/56\nPSC=123 45\nMesto=Horní Dolní nad Vltavou\n"
             "ICO=12345678\nPokladnik=Bohumila Nováková-Dvořáčková\n"
             "SpravceRozpoctu=Jaroslav Černohorský\nPrikazceOperace=Vladimír Přibyslavský\n";
}

// The report written as PDF: every word inside its box, off the frames, none over another.
::testing::AssertionResult BezPresahu(const report::TPripravenaSestava &p, const std::string &pdf)
{
    // Writes the PDF to the given path, then checks it against the prepared pages. Each reported
    // overrun becomes one line of the failure message.
    report::UlozPdf(p, pdf, {"Test", "", ""});
    const std::vector<std::string> chyby = testpodpora::PresahyTextu(p, pdf);
    if (chyby.empty())
        return ::testing::AssertionSuccess();
    auto vysledek = ::testing::AssertionFailure();
    for (const std::string &c : chyby)
        vysledek << c << "\n";
    return vysledek;
}

TEST_F(Tisk, VelkeObdobiBezPresahu)
{
    std::vector<std::string> cisla;
    Priprav(NastaveniVelkeOrganizace(), VelkeObdobi(cisla));
    Spust();
    struct TOcekavani {
        const char *akce;
        std::vector<const char *> text;
    };
    // All records are dated in December, so the overview has one full December row, with a
    // difference and balance of 0. Books 2 and 3 must carry over 0,00 received, 999 999 999,90
    // spent and -999 999 999,90 balance, the state at any page break after the ten expenditures
    // and before the first receipt.
    const TOcekavani sestavy[] = {
        {"Akce_TiskPokladniKnihy",
         {"Celkem za období 999 999 999,90 999 999 999,90", "-999 999 999,90",
          "Převod na další stranu"}},
        {"Akce_TiskPokladniKnihy2",
         {"Celkem za období 999 999 999,90 999 999 999,90", "-999 999 999,90",
          "Převod na další stranu 0,00 999 999 999,90 -999 999 999,90"}},
        {"Akce_TiskPokladniKnihy3",
         {"Celkem za období 999 999 999,90 999 999 999,90", "343=1263,47",
          "Převod na další stranu 0,00 999 999 999,90 -999 999 999,90"}},
        {"Akce_TiskPrijmyVydajeZaObdobi",
         {"prosinec 999 999 999,90 999 999 999,90 0,00 0,00",
          "Celkem 999 999 999,90 999 999 999,90 0,00 0,00"}},
        {"Akce_TiskPrijmyZaObdobi", {"Celkem 10 999 999 999,90"}},
        {"Akce_TiskVydajeZaObdobi", {"Celkem 10 999 999 999,90"}},
    };
    // Each report overwrites vystup.pdf, which BezPresahu and TextPdf then read back.
    for (const TOcekavani &s : sestavy) {
        Akce(s.akce)->trigger();
        ASSERT_FALSE(zachyceni.Nahledy.empty()) << s.akce;
        const report::TPripravenaSestava &p = zachyceni.Nahledy.back().Pripravena;
        EXPECT_TRUE(BezPresahu(p, slozka.Soubor("vystup.pdf"))) << s.akce;
        const std::string text = TextPdf(p);
        for (const char *t : s.text)
            EXPECT_TRUE(Obsahuje(text, t)) << s.akce;
    }
    EXPECT_TRUE(rozhrani.Zpravy.empty());
}

// Parameter: one settings line choosing the simple voucher or the one with the accounting entry.
class DokladSDlouhymiTexty : public Tisk, public ::testing::WithParamInterface<const char *> {};

// An 80-character payer, the longest purpose and note wrap in their fields; the organisation's
// name stays clear of the voucher's title.
TEST_P(DokladSDlouhymiTexty, VejdeSe)
{
    std::vector<std::string> cisla;
    // Each test gets a fresh period, so the grid's first row refers to one of the long-text
    // records from VelkeObdobi.
    Priprav(NastaveniVelkeOrganizace() + "[Nastaveni]\nUvadetPznNaDoklad=1\n"
                + GetParam(),
            VelkeObdobi(cisla));
    Spust();
    TiskniDoklad(0);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const report::TPripravenaSestava &p = zachyceni.Nahledy[0].Pripravena;
    EXPECT_TRUE(BezPresahu(p, slozka.Soubor("vystup.pdf")));
    // Each text whole, on both copies: its last word there and nothing shortened.
    const std::string text = TextPdf(p);
    // Each text's last word must appear twice, once per copy. PocetDokladu is not set here, and
    // the default prints two copies.
    for (const char *t : {"svazy", "Ško", "Lhoty ČR", "hotovosti", "99 999 999,99 CZK"})
        EXPECT_EQ(Pocet(text, t), 2u) << t << "\n" << text;
    // No ellipsis anywhere means no text on the voucher was shortened to fit.
    EXPECT_EQ(Pocet(text, "…"), 0u) << text;
}

// Index 0 is the line without the entry, named Jednoduchy.
INSTANTIATE_TEST_SUITE_P(Tisk, DokladSDlouhymiTexty,
                         ::testing::Values("PouzivatUctovaciPredpis=0\n",
                                           "PouzivatUctovaciPredpis=1\n"),
                         [](const auto &i) { return i.index ? "SPredpisem" : "Jednoduchy"; });

// ---------------------------------------------------------------------------------------------
// Two vouchers on a sheet

struct TPredpisDokladu {
    // One accounting entry for the two-copy sheet, with the figures that must appear on each copy.
    const char *nazev;
    const char *predpis;                 // at most the 100 characters the record dialog takes
    std::vector<const char *> castky;    // the entry's figures, each printed whole on each copy
};

void PrintTo(const TPredpisDokladu &p, std::ostream *os) { *os << p.nazev; }

// Cases: no entry, long free text, a row of the widest letters, one long account with the largest
// amount, two long accounts, and four repeated accounts. The last case has four accounts of
// different lengths whose amounts sum to 100 000 000.
const TPredpisDokladu PredpisyDokladu[] = {
    {"BezPredpisu", "", {}},
    {"VolnyText",
     "Materiál na opravu střechy hasičské zbrojnice dle faktury 2026/0042, Stavebniny Dolní "
     "s.r.o., hotově",
     {}},
    {"SirokaPismena",
     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
     "WWWWWWWWWWW",
     {}},
    {"JedenDlouhyUcet",
     "501 spotřeba materiálu - oprava střechy hasičské zbrojnice, faktura 2026/0042 a lešení="
     "99999999,99",
     {"99999999,99"}},
    {"DvaDlouheUcty",
     "501 spotřeba materiálu - oprava střechy=60000000,00|502 energie a voda - zbrojnice="
     "39999999,99",
     {"60000000,00", "39999999,99"}},
    {"CtyriUctyRozpisu",
     "123456789=24999999,99|123456789=25000000,00|123456789=25000000,00|123456789=25000000,00",
     {"24999999,99", "25000000,00"}},
    {"CtyriDelsiUcty",
     "501 materiál střecha=1,00|502 energie hasiči=2,00|511 opravy zbrojnice=3,00|518 služby="
     "99999993,99",
     {"1,00", "2,00", "3,00", "99999993,99"}},
};

// Every entry is combined with both templates and both directions, receipt or expenditure: 7 × 2 ×
// 2 = 28 tests.
class DvaDokladyNaList
    : public Tisk,
      public ::testing::WithParamInterface<std::tuple<TPredpisDokladu, bool, bool>> {};

// "Dva doklady oddělené linkou": the longest texts the record dialog takes, with any entry it
// can hold, print both copies on one sheet, the first above the cutting line and the second
// below it, the same words on each; the figures whole, only a plain text may end with "…".
TEST_P(DvaDokladyNaList, NaJednomListu)
{
    // The three parts: the entry case, whether the entry template is used, and whether the record
    // is a receipt.
    const auto &[predpis, ucto, prijem] = GetParam();
    // PocetDokladu=1 in the settings arrives as '2', two copies; the mapping is one more than the
    // setting, as 0 gives '1'.
    Priprav(NastaveniVelkeOrganizace() + "[Nastaveni]\nUvadetPznNaDoklad=1\nPocetDokladu=1\n"
                + (ucto ? "PouzivatUctovaciPredpis=1\n" : "PouzivatUctovaciPredpis=0\n"),
            {{"2026-12-28", prijem ? "PPD_0001" : "VPD_0001", DlouhyPopis, DlouhyPlatce,
              DlouhaPoznamka, predpis.predpis, prijem ? NejvetsiCastka : 0.0,
              prijem ? 0.0 : NejvetsiCastka}});
    Spust();
    TiskniDoklad(0);
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const TPredani &predani = zachyceni.Nahledy[0];
    EXPECT_EQ(predani.Sablona, Sablona(ucto ? "DokladUcto.fr3" : "DokladJednoduchy.fr3"));
    EXPECT_EQ(Hodnota(predani.Promenne, "PocetDokladu"), "'2'");
    const report::TPripravenaSestava &p = predani.Pripravena;
    ASSERT_EQ(p.Strany.size(), 1u);
    const std::string pdf = slozka.Soubor("vystup.pdf");
    EXPECT_TRUE(BezPresahu(p, pdf));
    const std::string text = TextPdf(p);
    EXPECT_EQ(Pocet(text, prijem ? "Příjmový pokladní doklad" : "Výdajový pokladní doklad"), 2u);
    EXPECT_EQ(Pocet(text, "99 999 999,99 CZK"), 2u) << text;

    // The words above the cutting line and below it, the line's own words left out.
    const std::vector<testpodpora::TSlovo> slova = testpodpora::SlovaPdf(pdf);
    // The cutting line is located by its word "oddělte"; its Y range divides the sheet into the
    // first and second copy.
    const auto linka = std::find_if(slova.begin(), slova.end(),
                                    [](const auto &s) { return s.Text == "oddělte"; });
    ASSERT_NE(linka, slova.end());
    std::vector<std::string> nahore;
    std::vector<std::string> dole;
    for (const testpodpora::TSlovo &s : slova) {
        // Words on the cutting line's own line, within 0.5 of its top and bottom, are left out of
        // both halves.
        if (std::abs(s.Y0 - linka->Y0) < 0.5 && std::abs(s.Y1 - linka->Y1) < 0.5)
            continue;
        // Every other word lies wholly above or wholly below the line. Its bottom must also keep
        // the 10 mm bottom margin of the 297 mm page, with 0.15 of tolerance.
        EXPECT_TRUE(s.Y1 < linka->Y0 || s.Y0 > linka->Y1) << s.Text;
        EXPECT_LE(s.Y1, 297 - 10 + 0.15) << s.Text;
        (s.Y1 < linka->Y0 ? nahore : dole).push_back(s.Text);
    }
    // The two copies must show the same words in the same order.
    EXPECT_EQ(nahore, dole);
    // Only the entry template prints the entry's amounts.
    if (ucto) {
        for (const char *castka : predpis.castky)
            EXPECT_GE(std::count(nahore.begin(), nahore.end(), std::string(castka)), 1)
                << castka;
    }
}

INSTANTIATE_TEST_SUITE_P(Tisk, DvaDokladyNaList,
                         ::testing::Combine(::testing::ValuesIn(PredpisyDokladu),
                                            ::testing::Bool(), ::testing::Bool()),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).nazev)
                                    + (std::get<1>(i.param) ? "_Ucto" : "_Jednoduchy")
                                    + (std::get<2>(i.param) ? "_Prijem" : "_Vydaj");
                         });

// ---------------------------------------------------------------------------------------------
// Accounting entries: printed whole, never cut

// The lines of words that pdftotext reads inside the text box p of page strana (from 0), from
// the top, each line's words joined by a blank.
std::vector<std::string> RadkyVPoli(const std::vector<testpodpora::TSlovo> &slova,
                                    std::size_t strana, const report::TPrvek &p)
{
    // A word belongs to the box when its centre lies strictly inside the box on that page.
    std::vector<testpodpora::TSlovo> vPoli;
    for (const testpodpora::TSlovo &s : slova) {
        const double x = (s.X0 + s.X1) / 2;
        const double y = (s.Y0 + s.Y1) / 2;
        if (s.Strana == strana && x > p.X && x < p.X + p.Sirka && y > p.Y && y < p.Y + p.Vyska)
            vPoli.push_back(s);
    }
    // No-break spaces become plain blanks, so amounts compare with ordinary text.
    for (testpodpora::TSlovo &s : vPoli)
        s.Text = QString::fromStdString(s.Text)
                     .replace(QChar(0x00A0), QLatin1Char(' '))
                     .toStdString();
    // Sorted by top edge. A new line starts when a word's top lies more than 0.5 below the top of
    // the line's first word.
    std::sort(vPoli.begin(), vPoli.end(),
              [](const auto &a, const auto &b) { return a.Y0 < b.Y0; });
    std::vector<std::vector<testpodpora::TSlovo>> radky;
    for (const testpodpora::TSlovo &s : vPoli) {
        if (radky.empty() || s.Y0 - radky.back().front().Y0 > 0.5)
            radky.emplace_back();
        radky.back().push_back(s);
    }
    std::vector<std::string> out;
    for (auto &r : radky) {
        // Within a line, words are ordered left to right before they are joined.
        std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.X0 < b.X0; });
        std::string radek;
        for (const testpodpora::TSlovo &s : r)
            radek += (radek.empty() ? "" : " ") + s.Text;
        out.push_back(radek);
    }
    return out;
}

// Joins the lines with mezi between them; "" tests that wrapping lost or added no characters, " /
// " shows the lines in a message.
std::string Spoj(const std::vector<std::string> &radky, const char *mezi)
{
    std::string out;
    for (const std::string &r : radky)
        out += (out.empty() ? "" : mezi) + r;
    return out;
}

// The text boxes of the pages that stand at x (mm from the page's edge) and are sirka wide,
// in the order of the pages, with their page (from 0).
std::vector<std::pair<std::size_t, const report::TPrvek *>>
PoleSloupce(const report::TPripravenaSestava &p, double x, double sirka)
{
    // Text boxes whose X and width match to within 1e-6. The pointers point into p and are valid
    // only while p lives.
    std::vector<std::pair<std::size_t, const report::TPrvek *>> out;
    for (std::size_t s = 0; s < p.Strany.size(); ++s)
        for (const report::TPrvek &prvek : p.Strany[s].Prvky)
            if (prvek.Druh == report::TPrvek::TDruh::Text && std::abs(prvek.X - x) < 1e-6
                && std::abs(prvek.Sirka - sirka) < 1e-6)
                out.push_back({s, &prvek});
    return out;
}

// The full cash book's accounting-entry column (10 mm margin + 155.5 mm, 43.5 mm wide).
constexpr double XPredpisuKnihy = 165.5;
constexpr double SirkaPredpisuKnihy = 43.5;

// The entries of the records that stand in the full cash book's entry column, each read back
// from the PDF line by line; the column's heading left out.
std::vector<std::vector<std::string>> PredpisyKnihy(const report::TPripravenaSestava &p,
                                                    const std::string &pdf)
{
    // Reads the words of the PDF once; each box in the column except its heading yields one
    // record's entry, in page order.
    const std::vector<testpodpora::TSlovo> slova = testpodpora::SlovaPdf(pdf);
    std::vector<std::vector<std::string>> out;
    for (const auto &[strana, pole] : PoleSloupce(p, XPredpisuKnihy, SirkaPredpisuKnihy))
        if (pole->Text != "Účtovací předpis")
            out.push_back(RadkyVPoli(slova, strana, *pole));
    return out;
}

// An entry of the full cash book is printed whole, on as many lines as it needs, each but the
// last ending after "|"; its row grows and nothing overlaps.
TEST_F(Tisk, PredpisKnihyCelyNaTolikRadcichKolikPotrebuje)
{
    // Entries of three, four and ten pieces, a short one, an empty one and a lone account; all are
    // expenditures of 486.50.
    const std::vector<std::string> predpisy = {
        "231=400,00|311=50,00|518=36,50", "501=1000,00|502=2000,00|503=3000,00|504=4000,00",
        DlouhyPredpis, "211=1200,00", "", "501"};
    std::vector<std::string> cisla;
    std::vector<TZaznam> zaznamy;
    // Numbers are all built before records point into them, so the pointers stay valid.
    for (std::size_t i = 0; i < predpisy.size(); ++i)
        cisla.push_back("PD" + std::to_string(1001 + i));
    for (std::size_t i = 0; i < predpisy.size(); ++i)
        zaznamy.push_back({"2026-05-04", cisla[i].c_str(), "Nákup", "Obec", "K7",
                           predpisy[i].c_str(), 0, 486.5});
    Priprav("[Subjekt]\nNazev=Obec Lhota\n", zaznamy);
    Spust();
    Akce("Akce_TiskPokladniKnihy3")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const report::TPripravenaSestava &p = zachyceni.Nahledy[0].Pripravena;
    const std::string pdf = slozka.Soubor("vystup.pdf");
    EXPECT_TRUE(BezPresahu(p, pdf));

    const std::vector<std::vector<std::string>> vytistene = PredpisyKnihy(p, pdf);
    ASSERT_EQ(vytistene.size(), predpisy.size());
    for (std::size_t i = 0; i < predpisy.size(); ++i) {
        // Joining the lines with nothing in between must give back the stored entry exactly, and
        // every break must follow a "|". An empty entry yields no lines and joins to "".
        EXPECT_EQ(Spoj(vytistene[i], ""), predpisy[i]) << Spoj(vytistene[i], " / ");
        for (std::size_t r = 0; r + 1 < vytistene[i].size(); ++r)
            EXPECT_TRUE(vytistene[i][r].ends_with("|")) << vytistene[i][r];
    }
    // The three-piece entry breaks after its second piece.
    EXPECT_EQ(vytistene[0], (std::vector<std::string>{"231=400,00|311=50,00|", "518=36,50"}));
    // The ten-piece entry needs at least three lines.
    EXPECT_GE(vytistene[2].size(), 3u);
    EXPECT_EQ(Pocet(TextPdf(p), "…"), 0u);
}

// Parses a printed amount: blanks and no-break spaces removed and the comma turned into a point,
// so "1 234,50" gives 1234.5. A text that does not parse records a failure and gives 0.
double Castka(const std::string &text)
{
    QString t = QString::fromStdString(text);
    t.remove(QChar(0x00A0));
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double c = t.toDouble(&ok);
    EXPECT_TRUE(ok) << text;
    return c;
}

// Rows that grow with their entries: a page holds fewer of them, none runs into the page
// footer, every entry stands whole, and the page sums and carry-overs add up the rows that each
// page shows.
TEST_F(Tisk, VyssiRadkyKnihyMajiSouctyStranAPrevody)
{
    // Sixty records cycle through four entries from long to empty. Even records are receipts of
    // 100 + i and odd ones expenditures of 10 + i, so every page has different sums.
    const char *const predpisy[] = {DlouhyPredpis,
                                    "501=1000,00|502=2000,00|503=3000,00|504=4000,00",
                                    "231=400,00|311=50,00|518=36,50", ""};
    constexpr int zaznamu = 60;
    std::vector<std::string> cisla;
    for (int i = 1; i <= zaznamu; ++i)
        cisla.push_back("PD" + std::to_string(1000 + i));
    std::vector<TZaznam> zaznamy;
    for (int i = 0; i < zaznamu; ++i)
        zaznamy.push_back({"2026-05-01", cisla[std::size_t(i)].c_str(), "Tržba", "", "",
                           predpisy[i % 4], i % 2 ? 0.0 : 100.0 + i, i % 2 ? 10.0 + i : 0.0});
    Priprav("", zaznamy, 1000);
    Spust();
    Akce("Akce_TiskPokladniKnihy3")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const report::TPripravenaSestava &p = zachyceni.Nahledy[0].Pripravena;
    // The taller rows spread sixty records over at least three pages.
    ASSERT_GE(p.Strany.size(), 3u);
    const std::string pdf = slozka.Soubor("vystup.pdf");
    EXPECT_TRUE(BezPresahu(p, pdf));
    EXPECT_EQ(Pocet(TextPdf(p), "…"), 0u);
    const std::vector<std::vector<std::string>> vytistene = PredpisyKnihy(p, pdf);
    ASSERT_EQ(vytistene.size(), std::size_t(zaznamu));
    for (int i = 0; i < zaznamu; ++i)
        EXPECT_EQ(Spoj(vytistene[std::size_t(i)], ""), predpisy[i % 4]) << i;

    // Columns of the book: date, receipt, expenditure (10 mm margin).
    auto na = [](const report::TStrana &s, double x, double y) -> const report::TPrvek * {
        for (const report::TPrvek &prvek : s.Prvky)
            if (std::abs(prvek.X - x) < 1e-6 && std::abs(prvek.Y - y) < 1e-6
                && prvek.Druh == report::TPrvek::TDruh::Text)
                return &prvek;
        return nullptr;
    };
    // Finds the first box with exactly this text, used to find the footer and carry-over rows.
    auto radek = [&](const report::TStrana &s, const char *text) -> const report::TPrvek * {
        for (const report::TPrvek &prvek : s.Prvky)
            if (prvek.Text == text)
                return &prvek;
        return nullptr;
    };
    double prijmy = 0;
    double vydaje = 0;
    int radku = 0;
    std::string prevod;
    for (std::size_t i = 0; i < p.Strany.size(); ++i) {
        const report::TStrana &s = p.Strany[i];
        SCOPED_TRACE("strana " + std::to_string(i + 1));
        const report::TPrvek *soucet = radek(s, "Součet strany");
        ASSERT_NE(soucet, nullptr);
        // The footer begins half a millimetre above the page-sum row; no entry may reach below
        // that.
        const double paticka = soucet->Y - 0.5;
        double prijmyStrany = 0;
        double vydajeStrany = 0;
        int radkuStrany = 0;
        // A record row is recognised by its date box in the first column.
        for (const report::TPrvek &datum : s.Prvky) {
            if (std::abs(datum.X - 10) > 1e-6 || datum.Text != "1. 5. 2026")
                continue;
            ++radkuStrany;
            prijmyStrany += Castka(na(s, 209, datum.Y)->Text);
            vydajeStrany += Castka(na(s, 235, datum.Y)->Text);
            const report::TPrvek *predpis = na(s, XPredpisuKnihy, datum.Y);
            ASSERT_NE(predpis, nullptr);
            EXPECT_LE(predpis->Y + predpis->Vyska, paticka + 1e-6);
            // The date box has the same height as the entry box, so the whole row grows with its
            // entry.
            EXPECT_DOUBLE_EQ(datum.Vyska, predpis->Vyska);
        }
        EXPECT_GT(radkuStrany, 0);
        EXPECT_LT(radkuStrany, 30);
        radku += radkuStrany;
        prijmy += prijmyStrany;
        vydaje += vydajeStrany;
        // The page sums must equal the sums of the rows this page shows, not the running totals.
        EXPECT_DOUBLE_EQ(Castka(na(s, 209, soucet->Y)->Text), prijmyStrany);
        EXPECT_DOUBLE_EQ(Castka(na(s, 235, soucet->Y)->Text), vydajeStrany);
        if (i > 0) {
            const report::TPrvek *z = radek(s, "Převod z předchozí strany");
            ASSERT_NE(z, nullptr);
            // The incoming carry-over must repeat, as the same texts, the outgoing one of the
            // previous page.
            EXPECT_EQ(na(s, 209, z->Y)->Text + " " + na(s, 235, z->Y)->Text + " "
                          + na(s, 261, z->Y)->Text,
                      prevod);
        }
        if (i + 1 < p.Strany.size()) {
            const report::TPrvek *na_ = radek(s, "Převod na další stranu");
            ASSERT_NE(na_, nullptr);
            // The totals already include this page, so the outgoing carry-over equals the running
            // totals. Its balance is 1000 + receipts - expenditures.
            EXPECT_DOUBLE_EQ(Castka(na(s, 209, na_->Y)->Text), prijmy);
            EXPECT_DOUBLE_EQ(Castka(na(s, 235, na_->Y)->Text), vydaje);
            EXPECT_DOUBLE_EQ(Castka(na(s, 261, na_->Y)->Text), 1000 + prijmy - vydaje);
            prevod = na(s, 209, na_->Y)->Text + " " + na(s, 235, na_->Y)->Text + " "
                     + na(s, 261, na_->Y)->Text;
        }
    }
    // Every record appears on exactly one page.
    EXPECT_EQ(radku, zaznamu);
}

// On the voucher, the accounting entry's accounts and amounts are printed whole: a long piece
// grows its row of the table and moves what stands below it down, on both copies.
TEST_F(Tisk, DokladUctoTiskneKusyPredpisuCele)
{
    // A long piece without "=" followed by an ordinary "501=1250,50". The second record's entry is
    // free text with no "=" at all.
    const char *const kusBezRovnitka =
        "Zaplaceno hotově za materiál k opravě hřiště podle faktury 2026/0042, 1 250,50 Kč";
    const std::string sRovnitkem = std::string(kusBezRovnitka) + "|501=1250,50";
    const char *const volnyText = "Materiál 1 250,50 Kč a doprava 300,00 Kč podle faktury "
                                  "2026/0042, Stavebniny Dolní s.r.o.";
    Priprav("[Nastaveni]\nPouzivatUctovaciPredpis=1\nPocetDokladu=1\n",
            {{"2026-05-04", "VPD_0001", "Materiál", "Stavebniny", "", sRovnitkem.c_str(), 0,
              1250.5},
             {"2026-05-05", "VPD_0002", "Materiál", "Stavebniny", "", volnyText, 0, 1550.5}});
    Spust();
    TiskniDoklad(0);
    TiskniDoklad(1);
    ASSERT_EQ(zachyceni.Nahledy.size(), 2u);
    // The table of the entry: accounts at 10 + 70 mm, 60 mm wide, amounts at 10 + 130 mm,
    // 57 mm wide; on each copy the heading and four rows.
    const struct {
        double x;
        double sirka;
        std::vector<std::string> radky;
    } ocekavane[] = {
        {80, 60, {"Účet", "", "501", "", ""}},
        {140, 57, {"Částka", kusBezRovnitka, "1250,50", "", ""}},
        {80, 60, {"Účet", volnyText, "", "", ""}},
        {140, 57, {"Částka", "1 550,50", "", "", ""}},
    };
    for (std::size_t d = 0; d < 2; ++d) {
        const report::TPripravenaSestava &p = zachyceni.Nahledy[d].Pripravena;
        const std::string pdf = slozka.Soubor("vystup.pdf");
        EXPECT_TRUE(BezPresahu(p, pdf)) << d;
        EXPECT_EQ(Pocet(TextPdf(p), "…"), 0u) << d;
        const std::vector<testpodpora::TSlovo> slova = testpodpora::SlovaPdf(pdf);
        // Each voucher is checked against its own two columns: entries 0 and 1 for the first
        // voucher, 2 and 3 for the second.
        for (const auto &o : {ocekavane[2 * d], ocekavane[2 * d + 1]}) {
            const auto pole = PoleSloupce(p, o.x, o.sirka);
            // Two copies, so each column has twice the heading and four rows. Box i is compared
            // with row i modulo five.
            ASSERT_EQ(pole.size(), 2 * o.radky.size()) << d;
            for (std::size_t i = 0; i < pole.size(); ++i)
                EXPECT_EQ(Spoj(RadkyVPoli(slova, pole[i].first, *pole[i].second), " "),
                          o.radky[i % o.radky.size()])
                    << d << ", pole " << i;
        }
    }
}

// The cash count and the inventory record with amounts of hundreds of millions.
TEST_F(Tisk, VycetkaAInventuraSVelkymiCastkamiBezPresahu)
{
    // No window is started; the two templates are loaded and filled directly through the report
    // object.
    Priprav(NastaveniVelkeOrganizace(), {});
    for (const char *sablona : {"Inventura.fr3", "Vycetka.fr3"}) {
        report::TSestava s;
        ASSERT_TRUE(s.NactiZeSouboru(Sablona(sablona)));
        for (const auto &[nazev, hodnota] : std::vector<std::pair<const char *, std::string>>{
                 {"Nazev", std::string("'") + DlouhyNazev + "'"},
                 {"Ulice", "'Náměstí Svobody 1234/56'"}, {"PSC", "'123 45'"},
                 {"Mesto", "'Horní Dolní nad Vltavou'"}, {"ICO", "'12345678'"},
                 {"Pokladnik", "'Bohumila Nováková-Dvořáčková'"},
                 {"PrikazceOperace", "'Vladimír Přibyslavský'"}, {"UcetniObdobi", "'2026'"},
                 {"JednotkaMeny", "'CZK'"}, {"Datum", "'28. 12. 2026'"},
                 {"Zauctoval", "'Jaroslav Černohorský'"},
                 {"Podnadpis", "'Výběr hotovosti z banky'"},
                 {"BankaUcet", "'123456-1234567890/0800'"}, {"Celkem", "999999999"},
                 {"ZustatekPokladniKnihy", "999999999"}, {"Rozdil", "0"}})
            s.NastavPromennou(nazev, hodnota);
        // Every one of the twelve denominations gets a count of 199999 and an amount of 999 995
        // 000, the widest figures the boxes must hold.
        for (const char *h : {"5000", "2000", "1000", "500", "200", "100", "50", "20", "10", "5",
                              "2", "1"}) {
            s.NastavPromennou(std::string("Pocet_") + h, "199999");
            s.NastavPromennou(std::string("Castka_") + h, "999995000");
        }
        // Prepares the pages without any preview, so they can be written and checked directly.
        const report::TPripravenaSestava p = s.Priprav();
        EXPECT_TRUE(BezPresahu(p, slozka.Soubor("vystup.pdf"))) << sablona;
        EXPECT_TRUE(Obsahuje(TextPdf(p), "Celkem podle výčetky 999 999 999")) << sablona;
    }
}

// A page that holds no records, only the closing totals, shows no page sums in its footer.
TEST_F(Tisk, StranaBezZaznamuNemaSoucetStrany)
{
    // The window is already running; records are added to the database one at a time, and the
    // three books are printed after each, with 1 to 45 records.
    Priprav("", {});
    Spust();
    std::vector<std::string> cisla;
    for (int i = 0; i < 45; ++i)
        cisla.push_back("PD" + std::to_string(1000 + i));
    std::set<std::string> samotneSoucty;
    for (int n = 1; n <= 45; ++n) {
        databaze::TZazn r;
        r.Datum = funkce::ISONaDatum("2026-06-01");
        r.CisloDokladu = cisla[std::size_t(n - 1)];
        r.Popis = "Tržba";
        r.Prijem = 10;
        ASSERT_GT(databaze::VlozZaznam(slozka.Databaze(testpodpora::Rok), r), 0);
        for (const char *akce :
             {"Akce_TiskPokladniKnihy", "Akce_TiskPokladniKnihy2", "Akce_TiskPokladniKnihy3"}) {
            Akce(akce)->trigger();
            ASSERT_FALSE(zachyceni.Nahledy.empty());
            for (const report::TStrana &strana : zachyceni.Nahledy.back().Pripravena.Strany) {
                auto je = [&](const std::string &text) {
                    return std::any_of(strana.Prvky.begin(), strana.Prvky.end(),
                                       [&](const report::TPrvek &p) { return p.Text == text; });
                };
                // A page holding the period totals but no record row is the case under test; each
                // book where it occurs is noted.
                if (!je("Tržba") && je("Celkem za období"))
                    samotneSoucty.insert(akce);
                // A page shows "Součet strany" exactly when it shows at least one record row.
                EXPECT_EQ(je("Tržba"), je("Součet strany")) << akce << ", záznamů " << n;
            }
        }
    }
    // The case arises in every book.
    EXPECT_EQ(samotneSoucty.size(), 3u);
}

TEST_F(Tisk, PrazdneObdobi)
{
    // No records and an opening balance of 250: zero totals, and the final balance equals the
    // opening one.
    Priprav("", {}, 250);
    Spust();
    Akce("Akce_TiskPokladniKnihy")->trigger();
    Akce("Akce_TiskPrijmyVydajeZaObdobi")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 2u);
    const std::string kniha = TextPdf(zachyceni.Nahledy[0].Pripravena);
    EXPECT_TRUE(Obsahuje(kniha, "Celkem za období 0,00 0,00"));
    EXPECT_TRUE(Obsahuje(kniha, "Konečný zůstatek 250,00"));
    const std::string prehled = TextPdf(zachyceni.Nahledy[1].Pripravena);
    EXPECT_TRUE(Obsahuje(prehled, "Celkem 0,00 0,00 0,00 250,00"));
}

TEST_F(Tisk, PruvodkaJenOznamiAVNavrhariTaky)
{
    Priprav("", MalaKniha);
    Spust();
    for (const char *rezim : {"HMenu_RezimNahled", "HMenu_RezimEdit"}) {
        // The first pass stays in preview mode; the second switches to designer mode before
        // clearing the messages.
        if (std::string(rezim) == "HMenu_RezimEdit")
            Akce(rezim)->trigger();
        rozhrani.Zpravy.clear();
        Akce("Akce_TiskPruvodky")->trigger();
        // The transfer slip is not available as a report: in either mode it only shows this
        // information message and opens neither preview nor designer.
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text,
                  U("Tato sestava se teprve připravuje... Ocením případnou spolupráci na podobě "
                    "tohoto tiskového výstupu."));
        EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    }
    EXPECT_TRUE(zachyceni.Nahledy.empty());
    EXPECT_TRUE(zachyceni.Navrhare.empty());
}

// ---------------------------------------------------------------------------------------------
// Missing and broken templates

struct TChybejici {
    // One missing-template case: the action, extra settings, the template to delete, and the
    // expected title, icon and message form.
    const char *nazev;
    const char *akce;
    const char *nastaveni;
    const char *soubor;
    const char *titulek;     // nullptr: the application title
    QMessageBox::Icon ikona;
    bool knihaHlaseni;       // the cash book's own message
};

void PrintTo(const TChybejici &c, std::ostream *os) { *os << c.nazev; }

// Vouchers and overviews report the missing template with the application title and no icon. The
// cash books warn under the title "Chyba" with a differently worded text.
const TChybejici Chybejici[] = {
    {"Doklad", "Akce_TiskDokladu", "", "DokladJednoduchy.fr3", nullptr, QMessageBox::NoIcon,
     false},
    {"DokladUcto", "Akce_TiskDokladu", "PouzivatUctovaciPredpis=1\n", "DokladUcto.fr3", nullptr,
     QMessageBox::NoIcon, false},
    {"Kniha1", "Akce_TiskPokladniKnihy", "", "PokladniKniha1.fr3", "Chyba",
     QMessageBox::Warning, true},
    {"Kniha3", "Akce_TiskPokladniKnihy3", "", "PokladniKniha3.fr3", "Chyba",
     QMessageBox::Warning, true},
    {"Prehled", "Akce_TiskPrijmyVydajeZaObdobi", "", "Prehled.fr3", nullptr,
     QMessageBox::NoIcon, false},
    {"Prehled2", "Akce_TiskVydajeZaObdobi", "", "Prehled2.fr3", nullptr, QMessageBox::NoIcon,
     false},
};

// Fixture that runs each missing-template case after an earlier successful print.
class ChybejiciSablona : public Tisk, public ::testing::WithParamInterface<TChybejici> {};

TEST_P(ChybejiciSablona, HlaseniANicSeNetiskne)
{
    const TChybejici &c = GetParam();
    Priprav(std::string("[Nastaveni]\n") + c.nastaveni, MalaKniha);
    Spust();
    // An earlier print leaves its template and variables in the report object.
    Akce("Akce_TiskPrijmyZaObdobi")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const std::vector<report::TPromenna> predtim = okno->ModulTisku.frxReport1.Promenne();

    std::filesystem::remove(Sablona(c.soubor));
    // A current row is needed for the voucher cases; without it the voucher would stop at the
    // missing record instead.
    Najdi<QTableWidget>(*okno, "SGrid")->setCurrentCell(0, 1);
    Akce(c.akce)->trigger();

    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    const rozhrani::TZprava &z = rozhrani.Zpravy[0];
    const QString cesta = QString::fromStdString(okno->Stav.AdresarProgramu)
                          + "Ses/" + QString::fromLatin1(c.soubor);
    if (c.knihaHlaseni)
        EXPECT_EQ(z.Text, U("Nebyl nalezen soubor předlohy.\r\n\r\n(") + cesta + ")");
    else
        EXPECT_EQ(z.Text, U("Nebyl nalezen soubor předlohy pro tisk \"") + cesta + "\".");
    EXPECT_EQ(z.Titulek, c.titulek ? U(c.titulek) : QStringLiteral("test_app_tisk"));
    EXPECT_EQ(z.Ikona, c.ikona);
    // Nothing new was previewed, and the report object still holds the earlier template and the
    // same values.
    EXPECT_EQ(zachyceni.Nahledy.size(), 1u);
    EXPECT_EQ(okno->ModulTisku.frxReport1.Soubor(), Sablona("Prehled2.fr3"));
    const std::vector<report::TPromenna> potom = okno->ModulTisku.frxReport1.Promenne();
    ASSERT_EQ(potom.size(), predtim.size());
    for (std::size_t i = 0; i < potom.size(); ++i)
        EXPECT_EQ(potom[i].Vyraz, predtim[i].Vyraz) << potom[i].Nazev;
}

INSTANTIATE_TEST_SUITE_P(Tisk, ChybejiciSablona, ::testing::ValuesIn(Chybejici),
                         [](const auto &i) { return std::string(i.param.nazev); });

struct TVadna {
    // One broken template: the file's content and a fragment the error message must contain.
    const char *nazev;
    const char *obsah;
    const char *vHlaseni;   // part of the engine's message
};

void PrintTo(const TVadna &v, std::ostream *os) { *os << v.nazev; }

// Text that is not XML, a template using an undefined variable, and a query on a table that does
// not exist.
const TVadna Vadne[] = {
    {"NeniXml", "tohle není šablona", "není platný soubor XML"},
    {"NeznamaPromenna",
     "<sestava><titul vyska=\"10\"><text sirka=\"50\" vyska=\"5\">[Neznama]</text></titul>"
     "</sestava>",
     "Neznama"},
    {"ChybnyDotaz",
     "<sestava><dotaz nazev=\"D\">SELECT Nic FROM Nikde</dotaz>"
     "<data dotaz=\"D\" vyska=\"5\"><text sirka=\"50\" vyska=\"5\">[D.Nic]</text></data>"
     "</sestava>",
     "Nikde"},
};

class VadnaSablona : public Tisk, public ::testing::WithParamInterface<TVadna> {};

TEST_P(VadnaSablona, ChybovyDialogAProgramBeziDal)
{
    Priprav("", MalaKniha);
    // The broken content replaces book 1's template before the window starts.
    slozka.ZapisSoubor("Ses/PokladniKniha1.fr3", GetParam().obsah);
    Spust();
    Akce("Akce_TiskPokladniKnihy")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    // The error message from the engine is shown as a critical message box and contains the
    // fragment.
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(U(GetParam().vHlaseni)))
        << rozhrani.Zpravy[0].Text.toStdString();
    EXPECT_TRUE(zachyceni.Nahledy.empty());

    // The next command works as before.
    Akce("Akce_TiskPrijmyVydajeZaObdobi")->trigger();
    EXPECT_EQ(zachyceni.Nahledy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tisk, VadnaSablona, ::testing::ValuesIn(Vadne),
                         [](const auto &i) { return std::string(i.param.nazev); });

TEST_F(Tisk, NecitelnaSablonaNetiskneJinou)
{
    Priprav("", MalaKniha);
    Spust();
    Akce("Akce_TiskPrijmyVydajeZaObdobi")->trigger();
    ASSERT_EQ(zachyceni.Nahledy.size(), 1u);
    const std::string kniha = Sablona("PokladniKniha1.fr3");
    // Removes every permission from book 1's template. A user who can still open the file, for
    // example one with administrator rights, cannot test this case, so the test is skipped.
    std::filesystem::permissions(kniha, std::filesystem::perms::none);
    if (std::FILE *f = std::fopen(kniha.c_str(), "rb")) {
        std::fclose(f);
        GTEST_SKIP() << "the user may read any file";
    }
    Akce("Akce_TiskPokladniKnihy")->trigger();
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    // The message names the unreadable template. The report object keeps Prehled.fr3, which the
    // overview printed just before.
    EXPECT_EQ(rozhrani.Zpravy[0].Text,
              U("Soubor předlohy \"") + QString::fromStdString(kniha) + U("\" nelze přečíst."));
    EXPECT_EQ(zachyceni.Nahledy.size(), 1u);
    EXPECT_EQ(okno->ModulTisku.frxReport1.Soubor(), Sablona("Prehled.fr3"));
}

} // namespace
