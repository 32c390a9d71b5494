// Start-up of the main window, the settings it reads and the geometry it keeps.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "program_slozka.h"
#include "zaznam_rozhrani.h"

#include "common/qt/obrazovka.h"
#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using testpodpora::Najdi;
using testpodpora::Text;

namespace {

// The four code-list files that a start creates in the program folder; the first-start test
// expects each of them to exist and be empty, and the test with the failed copy expects two of
// them anyway.
const std::string SoubCis[] = {"Cis/CisPopis.txt", "Cis/CisPlatcePrijemce.txt",
                               "Cis/CisPznKod.txt", "Cis/CisUcto.txt"};

// Google Test builds a new fixture for every test, so each test gets its own program folder and
// its own record of shown messages, and settings written in one test never reach another.
class Start : public ::testing::Test {
protected:
    // Top-left point that centres w on the primary screen's full geometry, not its available area.
    // For example, on a 1920×1080 screen a 900×582 window gives (510, 249); integer division drops
    // the half pixel.
    QPoint Stred(const QWidget &w) const
    {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        return {(s.width() - w.width()) / 2, (s.height() - w.height()) / 2};
    }
    // Widths of grid columns 1 to 9, in that order; column 0 is left out. The hidden state of
    // column 7 is put back afterwards, so later checks in the test still see the window as it was.
    std::vector<int> Sirky(const Thlavni &okno) const
    {
        std::vector<int> v;
        auto *g = Najdi<QTableWidget>(okno, "SGrid");
        const bool skryty = g->isColumnHidden(7);
        g->setColumnHidden(7, false);   // a hidden column keeps its width for when it is shown
        for (int i = 1; i <= 9; ++i)
            v.push_back(g->horizontalHeader()->sectionSize(i));
        g->setColumnHidden(7, skryty);
        return v;
    }

    testpodpora::TProgramovaSlozka slozka_;
    testpodpora::TZaznamRozhrani rozhrani_;
};

// Default widths of columns 1 to 9; the seventh value, 70, belongs to column 7, the
// accounting-entry column.
const std::vector<int> VychoziSirky = {50, 80, 80, 150, 150, 100, 100, 70, 70};

// With no settings file, the start creates the 2026 database with a single Stavy row whose
// PocatecniStav is 0, plus empty code lists. It writes no settings file, neither at start nor at
// close.
TEST_F(Start, PrvniSpusteniVPrazdneSlozce)
{
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_FALSE(okno.UkonceniPozadovano());

    const std::string db = slozka_.Databaze();
    ASSERT_TRUE(slozka_.Existuje("BrevantaLux2026.sqlite"));
    EXPECT_EQ(okno.SouborDatabaze(), db);
    EXPECT_EQ(databaze::SpoctiZaznamy(db), 0);
    {
        // The inner scope closes this connection before the window is checked further.
        sqlitewrap::TSQLiteDatabase d(db);
        EXPECT_EQ(d.GetTableValue("SELECT Count(*) FROM Stavy WHERE PocatecniStav = 0"), 1);
        EXPECT_EQ(d.GetTableValue("SELECT Count(*) FROM Stavy"), 1);
    }
    for (const auto &s : SoubCis) {
        ASSERT_TRUE(slozka_.Existuje(s)) << s;
        EXPECT_EQ(std::filesystem::file_size(slozka_.Soubor(s)), 0u) << s;
    }
    EXPECT_FALSE(slozka_.Existuje("BrevantaLux.ini"));

    EXPECT_EQ(okno.windowTitle(), "BrevantaLux");
    EXPECT_EQ(okno.size(), QSize(900, 582));
    EXPECT_EQ(okno.minimumSize(), QSize(900, 582));
    EXPECT_EQ(okno.pos(), Stred(okno));
    // The editing position is offset from the window by 120 to the right and 100 down; the
    // stored-geometry test checks the same rule.
    EXPECT_EQ(okno.Stav.EditaceZleva, okno.x() + 120);
    EXPECT_EQ(okno.Stav.EditaceZhora, okno.y() + 100);
    EXPECT_EQ(Sirky(okno), VychoziSirky);
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2026");
    // The program folder is kept with a trailing slash.
    EXPECT_EQ(okno.Stav.AdresarProgramu, slozka_.Adresar().toStdString() + "/");

    // The counters and sums are read only after show(), because the show handler is what fills
    // them; see the test where start stops early.
    okno.show();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 0 z 0");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "0 (0 - 0)");
    EXPECT_EQ(Text(okno, "La_PocatecnyStav"), "0,00 CZK");
    EXPECT_EQ(Text(okno, "La_Prijem"), "0,00 CZK");
    EXPECT_EQ(Text(okno, "La_Vydaj"), "0,00 CZK");
    EXPECT_EQ(Text(okno, "La_Zustatek"), "0,00 CZK");
    okno.close();
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
    EXPECT_FALSE(slozka_.Existuje("BrevantaLux.ini"));
}

// The values of the settings file are the state's (see tests/app/core/test_stav.cpp); the
// window shows them and sets what lives only for a run.
TEST_F(Start, StartNastaviRezimTiskuADatumPoslednihoZaznamu)
{
    // Only the period comes from settings here; print mode and the date of the last record are set
    // by the window for this run.
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    EXPECT_EQ(okno.Stav.RezimTisku, 0);
    EXPECT_EQ(okno.Stav.DatumPoslednihoZaznamu, std::chrono::year{2026} / 3 / 15);
}

// The section and key are written as "[subjekt]" and "NAZEV" here and as "[Subjekt]" and "Nazev"
// in the next test, and both reach the window. Period 2025 selects its own database, and no 2026
// file is created.
TEST_F(Start, NastaveniZeSouboruVOkne)
{
    slozka_.VytvorObdobi(0, 0, 2025);
    slozka_.ZapisNastaveni("[subjekt]\nNAZEV=Obec Lhota\n"
                          "[Nastaveni]\nUcetniObdobi=2025\nPouzivatUctovaciPredpis=1\n");
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_EQ(okno.windowTitle(), "BrevantaLux - Obec Lhota");
    EXPECT_EQ(okno.SouborDatabaze(), slozka_.Databaze(2025));
    EXPECT_FALSE(slozka_.Existuje("BrevantaLux2026.sqlite"));
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2025");
    EXPECT_FALSE(Najdi<QTableWidget>(okno, "SGrid")->isColumnHidden(7));
}

// The listing takes its heading and currency from the state's UdajeVypisu, so the HTML shows the
// subject name as an h2 and the configured unit.
TEST_F(Start, VypisHtmlBereNazevAMenuZOkna)
{
    slozka_.ZapisNastaveni("[Subjekt]\nNazev=Obec Lhota\n[Nastaveni]\nJednotkaMeny=EUR\n");
    TOknoTestu okno(slozka_.Adresar());
    const std::string vystup = slozka_.Soubor("report.html");
    databaze::ExportujHTML(okno.SouborDatabaze(), "SELECT * FROM Data", vystup,
                           okno.Stav.UdajeVypisu());
    const std::string html = slozka_.CtiSoubor("report.html");
    EXPECT_NE(html.find("<h2>Obec Lhota</h2>"), std::string::npos) << html;
    EXPECT_NE(html.find("EUR"), std::string::npos) << html;
}

// A Boolean that is not "1…" hides the accounting-entry column; garbage in the file shows
// no message.
struct TSloupecPredpisu {
    // Becomes the suffix of the test name through the lambda in the instantiation below.
    const char *Nazev;
    // The whole settings file written before the window is built.
    const char *Radky;
    // Expected visibility of grid column 7.
    bool Zobrazen;
};

// Lets Google Test print a case readably instead of dumping the struct's bytes.
void PrintTo(const TSloupecPredpisu &s, std::ostream *os)
{
    *os << "accounting entries " << (s.Zobrazen ? "on" : "off");
}

class SloupecPredpisu : public Start, public ::testing::WithParamInterface<TSloupecPredpisu> {};

TEST_P(SloupecPredpisu, PodleNastaveni)
{
    slozka_.ZapisNastaveni(GetParam().Radky);
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_EQ(Najdi<QTableWidget>(okno, "SGrid")->isColumnHidden(7), !GetParam().Zobrazen);
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
}

// "true" does not start with 1, so the column is hidden, while "1yes" does and shows it. An empty
// value or a missing key hides the column. Bad StrankaLimit values and control bytes ride along to
// prove they raise no message.
INSTANTIATE_TEST_SUITE_P(
    Nastaveni, SloupecPredpisu,
    ::testing::Values(
        TSloupecPredpisu{"Slovo", "[Nastaveni]\nStrankaLimit=abc\nPouzivatUctovaciPredpis=true\n",
                         false},
        TSloupecPredpisu{"ZacinaJednickou", "[Nastaveni]\nPouzivatUctovaciPredpis=1yes\n", true},
        TSloupecPredpisu{"Prazdne", "[Nastaveni]\nStrankaLimit=-5\nPouzivatUctovaciPredpis=\n",
                         false},
        TSloupecPredpisu{"Smeti", "\x01\x02[[[\n=\n\xff\xfe\n[Nastaveni]\nStrankaLimit=7\n",
                         false}),
    [](const auto &info) { return std::string(info.param.Nazev); });

// Sl_n holds the width of grid column n+1. For example, Sl_3=153 is the fourth value of Sirky, and
// Sl_6=106 is column 7. The height of 560 is below the minimum of 582.
const char *const UlozenaGeometrie =
    "[Nastaveni]\nUkladatFormular=1\n"
    "[Formular]\nZleva=-300\nZhora=20\nSirka=1000\nVyska=560\n"
    "[Grid]\nSl_0=51\nSl_1=81\nSl_2=82\nSl_3=153\nSl_4=154\nSl_5=105\nSl_6=106\nSl_7=77\n"
    "Sl_8=78\n";

// The stored place and size, fitted into the screen (the test screen is narrower than the
// window's minimum width, so the window stands at its left edge).
TEST_F(Start, GeometrieUlozenaSeVlozi)
{
    // The expected rectangle comes from the same fitting helper, and the concrete facts below pin
    // down what it must give.
    slozka_.ZapisNastaveni(UlozenaGeometrie);
    TOknoTestu okno(slozka_.Adresar());
    const QRect plocha = obrazovka::DostupnaPlocha(QPoint(-300, 20));
    EXPECT_EQ(okno.geometry(), obrazovka::VlozDoPlochy(QPoint(-300, 20), QSize(1000, 560),
                                                       okno.minimumSize(), plocha));
    EXPECT_EQ(okno.x(), plocha.left());
    EXPECT_EQ(okno.y(), 20);
    // The stored 560 is raised to the minimum of 582.
    EXPECT_EQ(okno.height(), 582);   // the minimum height holds
    EXPECT_EQ(Sirky(okno), (std::vector<int>{51, 81, 82, 153, 154, 105, 106, 77, 78}));
    EXPECT_EQ(okno.Stav.EditaceZleva, okno.x() + 120);
    // The stored top of 20 plus 100 gives 120.
    EXPECT_EQ(okno.Stav.EditaceZhora, 120);
}

// A hand-edited size of 50000 and a place far off the screen: the window fills at most the
// screen and closing stores what it really was.
TEST_F(Start, ObrovskaGeometrieMimoObrazovkuSeVlozi)
{
    slozka_.ZapisNastaveni("[Nastaveni]\nUkladatFormular=1\n"
                          "[Formular]\nZleva=-40000\nZhora=90000\nSirka=50000\nVyska=50000\n");
    // The available area for a point this far off the screen is where the window must land.
    const QRect plocha = obrazovka::DostupnaPlocha(QPoint(-40000, 90000));
    {
        TOknoTestu okno(slozka_.Adresar());
        EXPECT_EQ(okno.pos(), plocha.topLeft());
        // The window takes the area's size, but never less than its minimum size.
        EXPECT_EQ(okno.size(), QSize(std::max(plocha.width(), okno.minimumWidth()),
                                     std::max(plocha.height(), okno.minimumHeight())));
        okno.show();
        okno.close();
    }
    const std::string ini = slozka_.CtiSoubor("BrevantaLux.ini");
    // Closing writes the fitted geometry, so neither hand-edited number survives.
    EXPECT_EQ(ini.find("50000"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("-40000"), std::string::npos) << ini;
}

// Closing writes the moved and resized geometry with CRLF line ends. The grid widths are written
// under the same Sl_n numbering that is read.
TEST_F(Start, ZavreniUlozGeometriiBezSloupcePredpisu)
{
    slozka_.ZapisNastaveni(UlozenaGeometrie);
    {
        TOknoTestu okno(slozka_.Adresar());
        okno.show();
        okno.move(40, 50);
        okno.resize(950, 600);
        Najdi<QTableWidget>(okno, "SGrid")->setColumnWidth(4, 222);
        okno.close();
    }
    const std::string ini = slozka_.CtiSoubor("BrevantaLux.ini");
    EXPECT_NE(ini.find("Zleva=40\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Zhora=50\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Sirka=950\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Vyska=600\r\n"), std::string::npos);
    // Column 4 was set to 222 and is stored as Sl_3.
    EXPECT_NE(ini.find("Sl_3=222\r\n"), std::string::npos);
    // Column 7 is hidden, so its stored width of 106 stays as it was read.
    EXPECT_NE(ini.find("Sl_6=106\r\n"), std::string::npos);   // hidden column left alone

    // A second window reads back what the first one wrote.
    TOknoTestu znovu(slozka_.Adresar());
    EXPECT_EQ(znovu.geometry(),
              obrazovka::VlozDoPlochy(QPoint(40, 50), QSize(950, 600), znovu.minimumSize(),
                                      obrazovka::DostupnaPlocha(QPoint(40, 50))));
    EXPECT_EQ(znovu.y(), 50);
    EXPECT_EQ(znovu.height(), 600);
}

TEST_F(Start, ZavreniUlozSloupecPredpisuKdyzJeZobrazen)
{
    // A second [Nastaveni] section is appended; its key is honoured together with UkladatFormular
    // from the first section.
    slozka_.ZapisNastaveni(std::string(UlozenaGeometrie)
                           + "[Nastaveni]\nPouzivatUctovaciPredpis=1\n");
    {
        TOknoTestu okno(slozka_.Adresar());
        okno.show();
        Najdi<QTableWidget>(okno, "SGrid")->setColumnWidth(7, 133);
        okno.close();
    }
    // The width of column 7 (133) is stored as Sl_6 because the column is shown.
    EXPECT_NE(slozka_.CtiSoubor("BrevantaLux.ini").find("Sl_6=133\r\n"), std::string::npos);
}

// A maximized window leaves the settings file byte for byte as it was.
TEST_F(Start, MaximalizovaneOknoNicNezapise)
{
    slozka_.ZapisNastaveni(UlozenaGeometrie);
    const std::string pred = slozka_.CtiSoubor("BrevantaLux.ini");
    {
        TOknoTestu okno(slozka_.Adresar());
        okno.showMaximized();
        okno.close();
    }
    EXPECT_EQ(slozka_.CtiSoubor("BrevantaLux.ini"), pred);
}

TEST_F(Start, BezUkladaniOknaNaStreduAVychoziSirky)
{
    std::string nastaveni = UlozenaGeometrie;
    // 17 is the length of "UkladatFormular=1"; only its digit changes.
    nastaveni.replace(nastaveni.find("UkladatFormular=1"), 17, "UkladatFormular=0");
    slozka_.ZapisNastaveni(nastaveni);
    const std::string pred = slozka_.CtiSoubor("BrevantaLux.ini");
    {
        TOknoTestu okno(slozka_.Adresar());
        EXPECT_EQ(okno.size(), QSize(900, 582));
        EXPECT_EQ(okno.pos(), Stred(okno));
        // With saving off, the stored geometry and widths are ignored, and moving the window
        // changes nothing in the file.
        EXPECT_EQ(Sirky(okno), VychoziSirky);
        okno.show();
        okno.move(10, 10);
        okno.close();
    }
    EXPECT_EQ(slozka_.CtiSoubor("BrevantaLux.ini"), pred);
}

// The old Ciselnik.txt overwrites the existing payer list and is then deleted. A second start
// finds nothing to move and leaves the list alone.
TEST_F(Start, StaryCiselnikSePrevezme)
{
    std::filesystem::create_directory(slozka_.Soubor("Cis"));
    slozka_.ZapisSoubor("Cis/CisPlatcePrijemce.txt", "stary obsah\r\n");
    slozka_.ZapisSoubor("Ciselnik.txt", "Obec Lhota\r\nJan Novák\r\n");
    {
        TOknoTestu okno(slozka_.Adresar());
    }
    EXPECT_FALSE(slozka_.Existuje("Ciselnik.txt"));
    EXPECT_EQ(slozka_.CtiSoubor("Cis/CisPlatcePrijemce.txt"), "Obec Lhota\r\nJan Novák\r\n");

    TOknoTestu znovu(slozka_.Adresar());
    EXPECT_EQ(slozka_.CtiSoubor("Cis/CisPlatcePrijemce.txt"), "Obec Lhota\r\nJan Novák\r\n");
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
}

// A failed copy keeps the old file, shows no message and does not stop the start; the other code
// lists are still created.
TEST_F(Start, StaryCiselnikKteryNelzeZkopirovatZustane)
{
    // A folder in the way of the target makes the copy fail.
    std::filesystem::create_directories(slozka_.Soubor("Cis/CisPlatcePrijemce.txt"));
    slozka_.ZapisSoubor("Ciselnik.txt", "Obec Lhota\r\n");
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_EQ(slozka_.CtiSoubor("Ciselnik.txt"), "Obec Lhota\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(slozka_.Soubor("Cis/CisPlatcePrijemce.txt")));
    EXPECT_TRUE(slozka_.Existuje("Cis/CisPopis.txt"));
    EXPECT_TRUE(slozka_.Existuje("Cis/CisUcto.txt"));
    EXPECT_TRUE(rozhrani_.Zpravy.empty());
    EXPECT_FALSE(okno.UkonceniPozadovano());
}

// A plain file named Cis blocks the directory: one warning, and the window asks to quit.
TEST_F(Start, AdresarCiselnikuNelzeZalozit)
{
    slozka_.ZapisSoubor("Cis", "soubor místo adresáře");
    TOknoTestu okno(slozka_.Adresar());
    EXPECT_TRUE(okno.UkonceniPozadovano());
    ASSERT_EQ(rozhrani_.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani_.Zpravy[0].Titulek, "Upozornění");
    EXPECT_EQ(rozhrani_.Zpravy[0].Ikona, QMessageBox::Warning);
    EXPECT_EQ(rozhrani_.Zpravy[0].Text,
              "Není nalezen adresář s číselníky. Pokus o jeho založení selhal. \r\n"
              "Aplikace bude ukončena.\r\nKontaktujte administrátora.");
    // The later steps are skipped; the show handler still runs.
    EXPECT_EQ(Text(okno, "La_Obdobi"), "");
    okno.show();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 0 z 0");
}

// A directory in place of the database file gives one critical message. No quit is requested, and
// the title keeps its default.
TEST_F(Start, DatabazeKterouNelzeOtevrit)
{
    std::filesystem::create_directory(slozka_.Soubor("BrevantaLux2026.sqlite"));
    TOknoTestu okno(slozka_.Adresar());
    ASSERT_EQ(rozhrani_.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani_.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_FALSE(okno.UkonceniPozadovano());
    EXPECT_EQ(okno.windowTitle(), "BrevantaLux");
}

// Bytes written as the 2026 database, and a fragment the error message must contain.
struct TVadnaDatabaze {
    const char *Nazev;
    std::string Obsah;
    const char *CastZpravy;
};

void PrintTo(const TVadnaDatabaze &d, std::ostream *os)
{
    *os << d.Obsah.size() << " bytes, message with " << d.CastZpravy;
}

class VadnaDatabaze : public Start, public ::testing::WithParamInterface<TVadnaDatabaze> {};

TEST_P(VadnaDatabaze, ChybovyDialogABezPadu)
{
    slozka_.ZapisSoubor("BrevantaLux2026.sqlite", GetParam().Obsah);
    TOknoTestu okno(slozka_.Adresar());
    ASSERT_EQ(rozhrani_.Zpravy.size(), 1u);
    const auto &z = rozhrani_.Zpravy[0];
    EXPECT_EQ(z.Ikona, QMessageBox::Critical);
    EXPECT_EQ(z.Titulek, rozhrani::TitulekAplikace());
    EXPECT_TRUE(z.Text.contains(GetParam().CastZpravy)) << z.Text.toStdString();
    EXPECT_FALSE(okno.UkonceniPozadovano());
    // The window goes on as far as it was set up.
    okno.show();
    okno.close();
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 0 z 0");
}

// 4096 bytes of 'x' are not a database, so SQLite reports SQLITE_NOTADB. An empty file opens as an
// empty database, and its first query fails with "no such table".
INSTANTIATE_TEST_SUITE_P(
    Start, VadnaDatabaze,
    ::testing::Values(
        TVadnaDatabaze{"NeniDatabaze", std::string(4096, 'x'), "SQLITE_NOTADB"},
        TVadnaDatabaze{"BezTabulek", "", "no such table"}),
    [](const auto &info) { return std::string(info.param.Nazev); });

// The folder is made read-only. A user who can still write there, such as root, cannot trigger the
// error, so the folder is reopened before the skip.
TEST_F(Start, ProgramovaSlozkaJenProCteni)
{
    chmod(slozka_.Adresar().toLocal8Bit().constData(), 0555);
    const bool zapisovatelna = access(slozka_.Adresar().toLocal8Bit().constData(), W_OK) == 0;
    if (zapisovatelna) {
        chmod(slozka_.Adresar().toLocal8Bit().constData(), 0755);
        GTEST_SKIP() << "the user may write into read-only folders";
    }
    {
        TOknoTestu okno(slozka_.Adresar());
        ASSERT_EQ(rozhrani_.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani_.Zpravy[0].Ikona, QMessageBox::Critical);
        okno.show();
        okno.close();
    }
    // Write access is restored so the folder can be removed again.
    chmod(slozka_.Adresar().toLocal8Bit().constData(), 0755);
}

} // namespace
