// The period commands: a new period, choosing another period with Totevrit, and the opening
// balance; the settings file read back after each of them.
#include "hledani.h"
#include "hlavni_f.h"
#include "okno_testu.h"
#include "modalni.h"
#include "otevrit_f.h"
#include "plny_disk.h"
#include "program_slozka.h"
#include "zaznam_rozhrani.h"

#include "datastore/databaze.h"

#include <QAbstractItemModel>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

using testpodpora::Najdi;
using testpodpora::Spust;
using testpodpora::Text;
namespace fs = std::filesystem;

namespace {

using testpodpora::U;

// Fixture for the period tests. slozka is the program folder that each test fills with period
// databases and settings. rozhrani collects every message the program shows as Titulek, Text and
// Ikona, so a test reads these from rozhrani.Zpravy instead of from a message box.
class Obdobi : public ::testing::Test {
protected:
    // Reads the settings file back as written, so the expected text has "\r\n" line ends even
    // where the test wrote plain "\n".
    std::string Nastaveni() const { return slozka.CtiSoubor("BrevantaLux.ini"); }
    // The four total labels, separated by "|".
    std::string Soucty(const Thlavni &okno) const
    {
        // Each label's text is followed by "|", the last one too, so a fresh EUR period gives
        // "0,00 EUR|0,00 EUR|0,00 EUR|0,00 EUR|".
        std::string s;
        for (const char *l : {"La_PocatecnyStav", "La_Prijem", "La_Vydaj", "La_Zustatek"})
            s += Text(okno, l) + "|";
        return s;
    }
    int RadkyMrizky(const Thlavni &okno) const
    {
        // Counts the rows now in the main grid, which the tests compare with the record count of
        // the period on show.
        return Najdi<QTableWidget>(okno, "SGrid")->rowCount();
    }

    testpodpora::TProgramovaSlozka slozka;
    testpodpora::TZaznamRozhrani rozhrani;
};

// ---------------------------------------------------------------------------------------------
// New period

// Enters the year in the new-period dialog and confirms it.
void ZadejRok(QWidget *dialog, int rok)
{
    Najdi<QSpinBox>(*dialog, "Ed_Cislo")->setValue(rok);
    QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Ok"), Qt::LeftButton);
}

TEST_F(Obdobi, NoveObdobiZalozeneJePrazdneAOtevrene)
{
    // The open period 2026 has three records and an opening balance of 50. After 2027 is entered,
    // the window must show an empty period with the balance not carried over, and only
    // UcetniObdobi may change in the settings.
    slozka.VytvorObdobi(3, 50);
    slozka.ZapisNastaveni("[Subjekt]\nNazev=Obec\n[Nastaveni]\nJednotkaMeny=EUR\n"
                          "UcetniObdobi=2026\n[Grid]\nSl_0=60\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    int od = 0, po = 0, predvolba = 0;
    QString titulek, vyzva;
    // The handler runs while the modal number dialog is open: it records the title, the prompt,
    // the range and the preset, then enters 2027 and confirms.
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        vyzva = Najdi<QLabel>(*dialog, "La_Popiska")->text();
        auto *rok = Najdi<QSpinBox>(*dialog, "Ed_Cislo");
        od = rok->minimum();
        po = rok->maximum();
        predvolba = rok->value();
        ZadejRok(dialog, 2027);
    });
    Spust(okno, "Akce_NoveObdobi");
    // Stops the test if the dialog never appeared, since the checks below would then read values
    // the handler never set.
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, U("Nové období"));
    EXPECT_EQ(vyzva, U("Zadejte rok pro nové období"));
    // With 2026 open, the year may range from 2016 to 2027, and it starts at the open year.
    EXPECT_EQ(od, 2016);
    EXPECT_EQ(po, 2027);
    EXPECT_EQ(predvolba, 2026);

    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2027);
    ASSERT_TRUE(slozka.Existuje("BrevantaLux2027.sqlite"));
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze(2027)), 0);
    EXPECT_EQ(databaze::NactiPocatecniStav(slozka.Databaze(2027)), 0);
    // ZmenPocatecniStav returns the number of rows it changed, so writing 0 over 0 still counts
    // the rows.
    EXPECT_EQ(databaze::ZmenPocatecniStav(slozka.Databaze(2027), 0), 1);   // one balance row

    EXPECT_EQ(okno.Stav.PocatecniStav, 0);
    EXPECT_EQ(okno.Stav.PocetZaznamu, 0);
    EXPECT_EQ(okno.Stav.AktualniStrana, 0);
    EXPECT_EQ(RadkyMrizky(okno), 0);
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2027");
    // With no records, the page counter shows 0 of 0 rather than page 1.
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 0 z 0");
    EXPECT_EQ(Soucty(okno), "0,00 EUR|0,00 EUR|0,00 EUR|0,00 EUR|");
    // The other sections and keys stay in place and in their order. Only UcetniObdobi is
    // rewritten, and every line now ends in \r\n.
    EXPECT_EQ(Nastaveni(), "[Subjekt]\r\nNazev=Obec\r\n[Nastaveni]\r\nJednotkaMeny=EUR\r\n"
                           "UcetniObdobi=2027\r\n[Grid]\r\nSl_0=60\r\n");
}

TEST_F(Obdobi, NoveObdobiBezSouboruNastaveniZalozi)
{
    // Without a settings file, the new period still opens, and the file is created with only its
    // own section and key.
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    testpodpora::TObsluhaModalu obsluha(
        "ZadejCislo", [](QWidget *dialog) { ZadejRok(dialog, 2016); });
    Spust(okno, "Akce_NoveObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(slozka.Existuje("BrevantaLux2016.sqlite"));
    EXPECT_EQ(Nastaveni(), "[Nastaveni]\r\nUcetniObdobi=2016\r\n");
}

TEST_F(Obdobi, NoveObdobiProExistujiciSouborNicNemeni)
{
    // Entering a year whose database already exists shows an information message and leaves the
    // open period, its grid and its totals untouched, and no settings file is written.
    slozka.VytvorObdobi(3);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    // Totals taken before the command, to show afterwards that they were not recalculated.
    const std::string soucty = Soucty(okno);

    testpodpora::TObsluhaModalu obsluha(
        "ZadejCislo", [](QWidget *dialog) { ZadejRok(dialog, 2026); });
    Spust(okno, "Akce_NoveObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, rozhrani::TitulekAplikace());
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Soubor pro období 2026 již existuje!"));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    EXPECT_FALSE(slozka.Existuje("BrevantaLux.ini"));
    EXPECT_EQ(RadkyMrizky(okno), 3);
    EXPECT_EQ(Soucty(okno), soucty);
}

TEST_F(Obdobi, NoveObdobiStornoNicNemeni)
{
    // Storno discards the year set in the spin box: no file for 2020 and no settings.
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [](QWidget *dialog) {
        Najdi<QSpinBox>(*dialog, "Ed_Cislo")->setValue(2020);
        QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Storno"), Qt::LeftButton);
    });
    Spust(okno, "Akce_NoveObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    EXPECT_FALSE(slozka.Existuje("BrevantaLux2020.sqlite"));
    EXPECT_FALSE(slozka.Existuje("BrevantaLux.ini"));
}

// What keeps the new period's database from being made. Each lives while the command runs.
struct TPrekazkaZalozeni {
    const char *nazev;
    // Builds the obstacle in the given program folder. The returned shared_ptr holds it, and its
    // deleter, run when the pointer goes out of scope, takes the obstacle away.
    std::function<std::shared_ptr<void>(const testpodpora::TProgramovaSlozka &)> postav;
    bool superuzivatelProjde = false;   // tried as an ordinary user (.BezOpravneni)
};

// Lets gtest print a parameter by its name in failure output.
void PrintTo(const TPrekazkaZalozeni &p, std::ostream *os) { *os << p.nazev; }

class NezalozeneObdobi : public Obdobi,
                         public ::testing::WithParamInterface<TPrekazkaZalozeni> {};

TEST_P(NezalozeneObdobi, PredchoziObdobiZustaneOtevrene)
{
    if (GetParam().superuzivatelProjde && geteuid() == 0)
        GTEST_SKIP() << "the user may write into read-only folders";
    // The open 2026 period has three records, and the settings name 2026. Each obstacle is built
    // only for the first attempt to make 2027.
    slozka.VytvorObdobi(3);
    slozka.ZapisNastaveni("[Nastaveni]\nUcetniObdobi=2026\n");
    const std::string nastaveni = Nastaveni();
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    const std::string soucty = Soucty(okno);

    {
        // Held inside this block so the obstacle is removed before the checks below read the
        // folder. With SlozkaJeSoubor still in place, the program folder would not be there to
        // read.
        const std::shared_ptr<void> prekazka = GetParam().postav(slozka);
        testpodpora::TObsluhaModalu obsluha(
            "ZadejCislo", [](QWidget *dialog) { ZadejRok(dialog, 2027); });
        Spust(okno, "Akce_NoveObdobi");
        ASSERT_TRUE(obsluha.Provedeno());
    }
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Upozornění"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Nepodařilo se založení databáze pro nové období!"));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Warning);
    // Nothing of the new period is left, and the period on show is the open one.
    EXPECT_FALSE(slozka.Existuje("BrevantaLux2027.sqlite"));
    // The journal must not be left behind as a file either. For SlozkaMistoZurnalu, the folder of
    // that name has already been removed at this point.
    EXPECT_FALSE(fs::is_regular_file(slozka.Soubor("BrevantaLux2027.sqlite-journal")));
    EXPECT_EQ(Nastaveni(), nastaveni);
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    // The window still uses the 2026 database file, not only the 2026 label.
    EXPECT_EQ(okno.SouborDatabaze(), slozka.Databaze(2026));
    EXPECT_EQ(RadkyMrizky(okno), 3);
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2026");
    EXPECT_EQ(Soucty(okno), soucty);
    {
        // A second window started on the same folder reads the settings and database afresh, so
        // this checks what a restart would see.
        TOknoTestu dalsiStart(slozka.Adresar());
        EXPECT_EQ(dalsiStart.Stav.UcetniObdobi, 2026);
        EXPECT_EQ(RadkyMrizky(dalsiStart), 3);
    }

    // Once the obstacle is gone, the same year can be made.
    rozhrani.Zpravy.clear();
    testpodpora::TObsluhaModalu obsluha(
        "ZadejCislo", [](QWidget *dialog) { ZadejRok(dialog, 2027); });
    Spust(okno, "Akce_NoveObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2027);
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2027");
    EXPECT_EQ(RadkyMrizky(okno), 0);
    // The test wrote only this section, so the rewritten file holds only it.
    EXPECT_EQ(Nastaveni(), "[Nastaveni]\r\nUcetniObdobi=2027\r\n");
    EXPECT_EQ(databaze::SpoctiZaznamy(slozka.Databaze(2027)), 0);
    EXPECT_EQ(databaze::ZmenPocatecniStav(slozka.Databaze(2027), 0), 1);   // one balance row
}

INSTANTIATE_TEST_SUITE_P(
    Obdobi, NezalozeneObdobi,
    ::testing::Values(
        // 4 KB left on the disk: the file is made, its tables do not fit.
        TPrekazkaZalozeni{"PlnyDisk",
                          [](const testpodpora::TProgramovaSlozka &) {
                              return std::make_shared<testpodpora::TPlnyDisk>(4096);
                          }},
        // SQLite cannot create its journal where a folder of that name stands, so the tables
        // of the new file cannot be created. The folder is no part of the period and stays
        // until the obstacle goes.
        TPrekazkaZalozeni{"SlozkaMistoZurnalu",
                          [](const testpodpora::TProgramovaSlozka &s) {
                              const fs::path zurnal = s.Soubor("BrevantaLux2027.sqlite-journal");
                              // Created before the command runs, at the path the journal of the
                              // 2027 file would take.
                              fs::create_directory(zurnal);
                              // A null pointer with a deleter: std::shared_ptr still calls the
                              // deleter when the last owner goes. This gives scope-bound cleanup
                              // with nothing to point to.
                              return std::shared_ptr<void>(nullptr, [zurnal](void *) {
                                  // The failed attempt must not have removed or replaced the
                                  // folder.
                                  EXPECT_TRUE(fs::is_directory(zurnal));
                                  fs::remove(zurnal);
                              });
                          }},
        // The program folder stands aside and a file has its name: no file can be made in it,
        // SQLite cannot even open one.
        TPrekazkaZalozeni{"SlozkaJeSoubor",
                          [](const testpodpora::TProgramovaSlozka &s) {
                              const fs::path slozka = s.Adresar().toStdString();
                              // A sibling path that keeps the real folder and its files while a
                              // plain file takes the folder's name.
                              const fs::path stranou = slozka.string() + ".stranou";
                              fs::rename(slozka, stranou);
                              // The temporary stream writes and closes at once, leaving a regular
                              // file where the folder was.
                              std::ofstream(slozka) << "slozka";
                              return std::shared_ptr<void>(nullptr, [slozka, stranou](void *) {
                                  // The file must be removed before the folder can be renamed back
                                  // to that name.
                                  fs::remove(slozka);
                                  fs::rename(stranou, slozka);
                              });
                          }},
        // A program folder this user may read but not write.
        TPrekazkaZalozeni{"SlozkaJenProCteni",
                          [](const testpodpora::TProgramovaSlozka &s) {
                              const fs::path slozka = s.Adresar().toStdString();
                              // Removes only the owner's write bit. Reading and listing still
                              // work, so the open period stays readable.
                              fs::permissions(slozka, fs::perms::owner_write, fs::perm_options::remove);
                              // Restores the write bit so that the second attempt can create 2027
                              // and the folder can be cleaned up.
                              return std::shared_ptr<void>(nullptr, [slozka](void *) {
                                  fs::permissions(slozka, fs::perms::owner_write,
                                                  fs::perm_options::add);
                              });
                          },
                          true}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST_F(Obdobi, NoveObdobiSNezapisovatelnymNastavenim)
{
    // A folder standing at the settings path makes the write fail with a critical message. No 2027
    // database is then left in the folder, and the window keeps 2026.
    slozka.VytvorObdobi(3);
    // A folder where the settings file should be: the file cannot be written.
    fs::create_directory(slozka.Soubor("BrevantaLux.ini"));
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    testpodpora::TObsluhaModalu obsluha(
        "ZadejCislo", [](QWidget *dialog) { ZadejRok(dialog, 2027); });
    Spust(okno, "Akce_NoveObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains(U("nelze zapsat")));
    EXPECT_FALSE(slozka.Existuje("BrevantaLux2027.sqlite"));
    EXPECT_EQ(RadkyMrizky(okno), 3);
    // The folder at the settings path is left as it was found.
    EXPECT_TRUE(fs::is_directory(slozka.Soubor("BrevantaLux.ini")));
    // The period on show stays the open one.
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    EXPECT_EQ(okno.SouborDatabaze(), slozka.Databaze(2026));
}

// ---------------------------------------------------------------------------------------------
// Choosing a period

// The rows of the list as "id soubor".
std::vector<std::string> Seznam(QWidget *dialog)
{
    // Column 0 holds the order number and column 1 the file name, so a row reads for example "1.
    // BrevantaLux2026.sqlite".
    const QAbstractItemModel *m = Najdi<QTableView>(*dialog, "DBGrid1")->model();
    std::vector<std::string> radky;
    for (int r = 0; r < m->rowCount(); ++r)
        radky.push_back((m->index(r, 0).data().toString() + " " + m->index(r, 1).data().toString())
                            .toStdString());
    return radky;
}

// Makes the row of that file current; false when it is not listed.
bool VyberRadek(QWidget *dialog, const std::string &soubor)
{
    auto *g = Najdi<QTableView>(*dialog, "DBGrid1");
    // Matches on the file-name column only and makes that cell current. The first match wins.
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        if (g->model()->index(r, 1).data().toString().toStdString() == soubor) {
            g->setCurrentIndex(g->model()->index(r, 1));
            return true;
        }
    }
    return false;
}

// Chooses the file and confirms with Ok.
void Vyber(QWidget *dialog, const std::string &soubor)
{
    // The file name is streamed into the failure message, so a missing row says which one it was.
    EXPECT_TRUE(VyberRadek(dialog, soubor)) << soubor;
    QTest::mouseClick(Najdi<QPushButton>(*dialog, "Tl_OK"), Qt::LeftButton);
}

TEST_F(Obdobi, VybratObdobiUkazeJenSouboryObdobi)
{
    // Of the files and the folder written here, only 2025, 2026 and ABCD may be listed. The copy,
    // the two-digit name, the .bak file and the folder named like a period are left out.
    slozka.VytvorObdobi(2);
    slozka.VytvorObdobi(5, 100, 2025);
    slozka.ZapisSoubor("BrevantaLux2025 - kopie.sqlite", "");
    slozka.ZapisSoubor("BrevantaLux25.sqlite", "");
    slozka.ZapisSoubor("BrevantaLux2023.sqlite.bak", "");
    slozka.ZapisSoubor("BrevantaLuxABCD.sqlite", "");
    fs::create_directory(slozka.Soubor("BrevantaLux2024.sqlite"));
    slozka.ZapisNastaveni("[Subjekt]\nNazev=Obec\n[Nastaveni]\nUcetniObdobi=2026\n"
                          "JednotkaMeny=CZK\n");
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    QString titulek, pocitadlo, pocitadloPoVyberu;
    std::vector<std::string> seznam;
    bool okPovoleno = false, navrchu = false;
    QStringList zahlavi;
    std::vector<int> sirky;
    // The handler reads the dialog's layout and list before choosing 2025, then confirms with Ok.
    testpodpora::TObsluhaModalu obsluha("otevrit", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        navrchu = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seznam = Seznam(dialog);
        pocitadlo = Najdi<QLabel>(*dialog, "La_Pocitadlo")->text();
        okPovoleno = Najdi<QPushButton>(*dialog, "Tl_OK")->isEnabled();
        auto *g = Najdi<QTableView>(*dialog, "DBGrid1");
        for (int c = 0; c < 2; ++c) {
            zahlavi << g->model()->headerData(c, Qt::Horizontal).toString();
            sirky.push_back(g->columnWidth(c));
        }
        // The result is not checked here. The counter read right after shows the chosen row's
        // position.
        VyberRadek(dialog, "BrevantaLux2025.sqlite");
        pocitadloPoVyberu = Najdi<QLabel>(*dialog, "La_Pocitadlo")->text();
        QTest::mouseClick(Najdi<QPushButton>(*dialog, "Tl_OK"), Qt::LeftButton);
    });
    Spust(okno, "Akce_VybratObdobi");
    ASSERT_TRUE(obsluha.Provedeno());

    EXPECT_EQ(titulek, U("Otevřít soubor databáze pro období"));
    EXPECT_TRUE(navrchu);
    EXPECT_EQ(zahlavi, QStringList({U("Poř."), U("Soubor")}));
    EXPECT_EQ(sirky, (std::vector<int>{40, 280}));
    EXPECT_TRUE(okPovoleno);
    // The first row is current when the dialog opens, so the counter starts at 1 of the three
    // listed files and Ok is enabled.
    EXPECT_EQ(pocitadlo, "1 z 3");
    // Listed in the order of the file system, numbered in the order listed.
    ASSERT_EQ(seznam.size(), 3u);
    std::vector<std::string> soubory;
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        EXPECT_EQ(seznam[i].substr(0, seznam[i].find(' ')), std::to_string(i + 1) + ".");
        soubory.push_back(seznam[i].substr(seznam[i].find(' ') + 1));
    }
    // Sorted because the listing order depends on the file system; only the set of names is fixed.
    std::sort(soubory.begin(), soubory.end());
    EXPECT_EQ(soubory, (std::vector<std::string>{"BrevantaLux2025.sqlite", "BrevantaLux2026.sqlite",
                                                  "BrevantaLuxABCD.sqlite"}));
    // The position of 2025 depends on that order, so only the total is checked.
    EXPECT_TRUE(pocitadloPoVyberu.endsWith(" z 3"));

    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2025);
    EXPECT_EQ(okno.Stav.PocetZaznamu, 5);
    // Five records fit on one page, which gives page 1 of 1 and the record counter "5 (1 - 5)".
    EXPECT_EQ(okno.Stav.AktualniStrana, 1);
    EXPECT_EQ(okno.Stav.PocatecniStav, 100);
    EXPECT_EQ(RadkyMrizky(okno), 5);
    EXPECT_EQ(Text(okno, "La_Obdobi"), "2025");
    EXPECT_EQ(Text(okno, "La_Pocitadlo1"), "Strana: 1 z 1");
    EXPECT_EQ(Text(okno, "La_PocitadloZaz"), "5 (1 - 5)");
    // The remainder of 109,00 is the balance of 100, plus 12 received, minus 3 spent.
    EXPECT_EQ(Soucty(okno), "100,00 CZK|12,00 CZK|3,00 CZK|109,00 CZK|");
    // The keys stay in the order the test wrote them; only UcetniObdobi changes, to 2025.
    EXPECT_EQ(Nastaveni(), "[Subjekt]\r\nNazev=Obec\r\n[Nastaveni]\r\nUcetniObdobi=2025\r\n"
                           "JednotkaMeny=CZK\r\n");
}

// One case of a file chosen by name. soubor is the file picked in the list, and otevre says
// whether the program must open it or refuse it with the range message.
struct TRokSouboru {
    const char *nazev;
    const char *soubor;
    int rok;          // the year the file is made for; 0: no period database
    bool otevre;
};

void PrintTo(const TRokSouboru &r, std::ostream *os) { *os << r.soubor; }

class RokSouboru : public Obdobi, public ::testing::WithParamInterface<TRokSouboru> {};

TEST_P(RokSouboru, RozsahRoku)
{
    // Years 1990 and 2028 open while 1989 and 2029 are refused, so these cases pin both ends of
    // the accepted range. A name without digits is listed but refused the same way.
    const TRokSouboru &p = GetParam();
    // With rok 0 the file is only an empty file: it has the name but no period data.
    if (p.rok)
        slozka.VytvorObdobi(1, 0, p.rok);
    else
        slozka.ZapisSoubor(p.soubor, "");
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    testpodpora::TObsluhaModalu obsluha(
        "otevrit", [&](QWidget *dialog) { Vyber(dialog, p.soubor); });
    Spust(okno, "Akce_VybratObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    if (p.otevre) {
        EXPECT_TRUE(rozhrani.Zpravy.empty());
        EXPECT_EQ(okno.Stav.UcetniObdobi, p.rok);
        // No settings file existed before, so the written one holds only the chosen year.
        EXPECT_EQ(Nastaveni(), "[Nastaveni]\r\nUcetniObdobi=" + std::to_string(p.rok) + "\r\n");
    } else {
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Název souboru databáze je mimo platný rozsah. "
                                             "Ujistěte se, že je název správný."));
        EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Information);
        EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
        // A refused year writes no settings.
        EXPECT_FALSE(slozka.Existuje("BrevantaLux.ini"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obdobi, RokSouboru,
    ::testing::Values(TRokSouboru{"Rok1989", "BrevantaLux1989.sqlite", 1989, false},
                      TRokSouboru{"Rok1990", "BrevantaLux1990.sqlite", 1990, true},
                      TRokSouboru{"Rok2028", "BrevantaLux2028.sqlite", 2028, true},
                      TRokSouboru{"Rok2029", "BrevantaLux2029.sqlite", 2029, false},
                      TRokSouboru{"PismenaMistoRoku", "BrevantaLuxABCD.sqlite", 0, false}),
    [](const auto &info) { return std::string(info.param.nazev); });

// Choices that leave the open period as it was: the open period itself (with a message), a
// double-click on an empty list, and Storno after a row was chosen.
struct TVolbaBezZmeny {
    const char *nazev;
    bool prazdnySeznam;       // the open period's file is gone before the dialog lists the folder
    // Acts on the open dialog. Captureless lambdas convert to this plain function pointer.
    void (*akce)(QWidget *dialog);
    const char *zprava;       // the message shown, or nullptr for none
};

void PrintTo(const TVolbaBezZmeny &v, std::ostream *os) { *os << v.nazev; }

class VolbaBezZmeny : public Obdobi, public ::testing::WithParamInterface<TVolbaBezZmeny> {};

TEST_P(VolbaBezZmeny, ObdobiZustaneOtevrene)
{
    const TVolbaBezZmeny &p = GetParam();
    // Starts with the 2026 period of three records, plus a 2025 period unless the list must be
    // empty.
    slozka.VytvorObdobi(3);
    if (!p.prazdnySeznam)
        slozka.VytvorObdobi(1, 0, 2025);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    // Removed only after the window has opened it, so the dialog lists nothing while the window
    // still shows 2026 with three rows.
    if (p.prazdnySeznam)
        fs::remove(slozka.Databaze());

    testpodpora::TObsluhaModalu obsluha("otevrit", p.akce);
    Spust(okno, "Akce_VybratObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    if (p.zprava) {
        ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
        EXPECT_EQ(rozhrani.Zpravy[0].Text, U(p.zprava));
    } else {
        EXPECT_TRUE(rozhrani.Zpravy.empty());
    }
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2026);
    EXPECT_EQ(RadkyMrizky(okno), 3);
    // No case may write settings.
    EXPECT_FALSE(slozka.Existuje("BrevantaLux.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Obdobi, VolbaBezZmeny,
    ::testing::Values(
        TVolbaBezZmeny{"OtevreneObdobi", false,
                       [](QWidget *dialog) { Vyber(dialog, "BrevantaLux2026.sqlite"); },
                       "Soubor databáze pro vybrané období 2026 je právě používané."},
        TVolbaBezZmeny{"DvojklikNaPrazdnySeznam", true,
                       [](QWidget *dialog) {
                           // Double-clicks the viewport at its default point, with no row under
                           // it.
                           QTest::mouseDClick(Najdi<QTableView>(*dialog, "DBGrid1")->viewport(),
                                              Qt::LeftButton);
                       },
                       nullptr},
        TVolbaBezZmeny{"Storno", false,
                       [](QWidget *dialog) {
                           // Row 2025 is made current before Escape, so this shows that Escape
                           // cancels even with a row chosen.
                           VyberRadek(dialog, "BrevantaLux2025.sqlite");
                           QTest::keyClick(dialog, Qt::Key_Escape);
                       },
                       nullptr}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST_F(Obdobi, DvojklikNaRadekOtevreObdobi)
{
    // Double-clicking a row opens that period just as Ok does.
    slozka.VytvorObdobi(4, 0, 2025);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    testpodpora::TObsluhaModalu obsluha("otevrit", [](QWidget *dialog) {
        ASSERT_TRUE(VyberRadek(dialog, "BrevantaLux2025.sqlite"));
        auto *g = Najdi<QTableView>(*dialog, "DBGrid1");
        // Double-clicks the centre of the current cell, so the click lands on the chosen row.
        const QRect bunka = g->visualRect(g->currentIndex());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, bunka.center());
    });
    Spust(okno, "Akce_VybratObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2025);
    EXPECT_EQ(RadkyMrizky(okno), 4);
}

TEST_F(Obdobi, PrazdnySeznamObdobi)
{
    testpodpora::TDocasnaSlozka prazdna;
    // Built directly on an empty temporary folder, without the main window, and given the path
    // with a trailing "/".
    Totevrit dialog(prazdna.Cesta().string() + "/");
    EXPECT_EQ(Najdi<QLabel>(dialog, "La_Pocitadlo")->text(), "0 z 0");
    // With no rows, the counter shows 0 of 0, Ok is disabled and no file is chosen.
    EXPECT_FALSE(Najdi<QPushButton>(dialog, "Tl_OK")->isEnabled());
    EXPECT_TRUE(dialog.VybranySoubor().empty());

    // A double-click on the empty list closes the dialog as Ok does.
    dialog.show();
    QTest::mouseDClick(Najdi<QTableView>(dialog, "DBGrid1")->viewport(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Accepted with no file chosen. In the main window this leaves the open period as it is, as
    // VolbaBezZmeny checks.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.VybranySoubor().empty());
}

TEST_F(Obdobi, EnterVSeznamuPotvrdiVyber)
{
    testpodpora::TDocasnaSlozka adresar;
    {
        // The stream closes at the end of the block, leaving an empty file for the dialog to list.
        std::ofstream soubor(adresar.Soubor("BrevantaLux2024.sqlite"));
    }
    Totevrit dialog(adresar.Cesta().string() + "/");
    dialog.show();
    // Return in the list accepts the dialog with the current row, which is the only file here.
    QTest::keyClick(Najdi<QTableView>(dialog, "DBGrid1"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.VybranySoubor(), "BrevantaLux2024.sqlite");
}

TEST_F(Obdobi, VybraneObdobiNeniDatabaze)
{
    slozka.VytvorObdobi(3);
    // 4096 bytes of text, not an SQLite database, so reading it fails with SQLITE_NOTADB.
    slozka.ZapisSoubor("BrevantaLux2025.sqlite", std::string(4096, 'x'));
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    testpodpora::TObsluhaModalu obsluha(
        "otevrit", [](QWidget *dialog) { Vyber(dialog, "BrevantaLux2025.sqlite"); });
    Spust(okno, "Akce_VybratObdobi");
    ASSERT_TRUE(obsluha.Provedeno());
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Critical);
    EXPECT_TRUE(rozhrani.Zpravy[0].Text.contains("SQLITE_NOTADB"));
    // The year was taken as the open period before the file was read, and stays so.
    EXPECT_EQ(okno.Stav.UcetniObdobi, 2025);
    EXPECT_EQ(Nastaveni(), "[Nastaveni]\r\nUcetniObdobi=2025\r\n");
    // The window stays open after the error.
    EXPECT_TRUE(okno.isVisible());
}

// ---------------------------------------------------------------------------------------------
// Opening balance

TEST_F(Obdobi, PocatecniStavSeZaokrouhliAZapise)
{
    // Three records and an opening balance of 10, which the dialog offers as its preset.
    slozka.VytvorObdobi(3, 10);
    TOknoTestu okno(slozka.Adresar());
    okno.show();

    QString titulek, vyzva;
    double od = -1, po = -1, predvolba = -1;
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [&](QWidget *dialog) {
        titulek = dialog->windowTitle();
        vyzva = Najdi<QLabel>(*dialog, "La_Popiska")->text();
        auto *castka = Najdi<QDoubleSpinBox>(*dialog, "Ed_Cislo");
        od = castka->minimum();
        po = castka->maximum();
        predvolba = castka->value();
        // Three decimals are entered. The balance is then stored and shown as 1234.57, rounded to
        // two places.
        castka->setValue(1234.567);
        QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Ok"), Qt::LeftButton);
    });
    Spust(okno, "Akce_NastavPocStavu");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(titulek, U("Počáteční stav"));
    EXPECT_EQ(vyzva, U("Zadejte zůstatek z minulého období"));
    EXPECT_EQ(od, 0);
    // The balance may range from 0 to 9999999.
    EXPECT_EQ(po, 9999999);
    EXPECT_EQ(predvolba, 10);

    EXPECT_TRUE(rozhrani.Zpravy.empty());
    EXPECT_DOUBLE_EQ(okno.Stav.PocatecniStav, 1234.57);
    EXPECT_DOUBLE_EQ(databaze::NactiPocatecniStav(slozka.Databaze()), 1234.57);
    // Thousands are grouped with a no-break space, and the remainder is 1234.57 + 3 − 3 = 1234.57.
    EXPECT_EQ(Soucty(okno), "1\u00A0" "234,57 CZK|3,00 CZK|3,00 CZK|1\u00A0" "234,57 CZK|");
}

// A stored opening balance above the dialog's range is shown as it is; Enter refuses it with
// the range message, and nothing changes.
TEST_F(Obdobi, PocatecniStavMimoRozsahSeUkazeANezmeni)
{
    // No records and a stored balance of 3000000000, which is above the dialog's maximum of
    // 9999999.
    slozka.VytvorObdobi(0, 3000000000);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    const std::string soucty = Soucty(okno);

    QString zobrazeno;
    bool otevreny = false;
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [&](QWidget *dialog) {
        auto *castka = Najdi<QDoubleSpinBox>(*dialog, "Ed_Cislo");
        // Reads the spin box's own line edit, so the text is what the user sees rather than
        // value().
        zobrazeno = castka->findChild<QLineEdit *>()->text();
        // Return is refused while the amount is out of range, so the dialog must still be visible.
        // Escape then closes it.
        QTest::keyClick(castka, Qt::Key_Return);
        otevreny = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Spust(okno, "Akce_NastavPocStavu");
    ASSERT_TRUE(obsluha.Provedeno());
    // The expected text is built with the locale's decimal point, since the test does not fix the
    // locale.
    EXPECT_EQ(zobrazeno.toStdString(), ("3000000000" + QLocale().decimalPoint() + "00").toStdString());
    EXPECT_TRUE(otevreny);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Zadejte číslo v rozsahu od 0 do 9999999"));
    EXPECT_EQ(okno.Stav.PocatecniStav, 3000000000);
    EXPECT_EQ(databaze::NactiPocatecniStav(slozka.Databaze()), 3000000000);
    EXPECT_EQ(Soucty(okno), soucty);
}

TEST_F(Obdobi, PocatecniStavNeulozenyDoJednohoRadku)
{
    // Two balance rows: a write changes two rows, not one.
    ASSERT_TRUE(databaze::VytvorDatabazi(slozka.Databaze()));
    // Each insert must report one row added, which leaves two balance rows.
    ASSERT_EQ(databaze::VlozPocatecniStav(slozka.Databaze()), 1);
    ASSERT_EQ(databaze::VlozPocatecniStav(slozka.Databaze()), 1);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    const std::string soucty = Soucty(okno);

    // Runs the balance command once, with the given amount confirmed by Ok.
    const auto zadej = [&](double castka) {
        testpodpora::TObsluhaModalu obsluha("ZadejCislo", [castka](QWidget *dialog) {
            Najdi<QDoubleSpinBox>(*dialog, "Ed_Cislo")->setValue(castka);
            QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Ok"), Qt::LeftButton);
        });
        Spust(okno, "Akce_NastavPocStavu");
        EXPECT_TRUE(obsluha.Provedeno());
    };

    // The unchanged balance writes nothing, so nothing fails.
    zadej(0);
    EXPECT_TRUE(rozhrani.Zpravy.empty());

    // 5 differs from the stored 0, so a write is tried. It changes two rows and is reported as
    // failed.
    zadej(5);
    ASSERT_EQ(rozhrani.Zpravy.size(), 1u);
    EXPECT_EQ(rozhrani.Zpravy[0].Titulek, U("Pozor"));
    EXPECT_EQ(rozhrani.Zpravy[0].Text, U("Zadanou částku se nepodařilo zapsat do databáze!"));
    EXPECT_EQ(rozhrani.Zpravy[0].Ikona, QMessageBox::Warning);
    // Stav keeps the entered 5, while the totals shown stay as they were before.
    EXPECT_EQ(okno.Stav.PocatecniStav, 5);
    EXPECT_EQ(Soucty(okno), soucty);
}

TEST_F(Obdobi, PocatecniStavStornoNicNemeni)
{
    // Storno discards the 99 set in the spin box, so both Stav and the database keep 10.
    slozka.VytvorObdobi(1, 10);
    TOknoTestu okno(slozka.Adresar());
    okno.show();
    testpodpora::TObsluhaModalu obsluha("ZadejCislo", [](QWidget *dialog) {
        Najdi<QDoubleSpinBox>(*dialog, "Ed_Cislo")->setValue(99);
        QTest::mouseClick(Najdi<QWidget>(*dialog, "Tl_Storno"), Qt::LeftButton);
    });
    Spust(okno, "Akce_NastavPocStavu");
    ASSERT_TRUE(obsluha.Provedeno());
    EXPECT_EQ(okno.Stav.PocatecniStav, 10);
    EXPECT_EQ(databaze::NactiPocatecniStav(slozka.Databaze()), 10);
}

} // namespace
