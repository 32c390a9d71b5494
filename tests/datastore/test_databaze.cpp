/*
 * Checks the databaze functions against real SQLite files in a temporary folder. The areas covered
 * are the exact schema of the Data and Stavy tables, the opening balance, counts and sums, paging
 * into a grid, distinct column values, and the errors for missing tables. Most tests use the
 * Obdobi fixture, whose file already holds both tables and one balance row, and add records
 * through its Vloz helper. Direct TSQLiteDatabase writes store rows the functions would not, such
 * as an impossible date or a NULL code. Failure cases pin the exact exception text and code.
 */
#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include "docasna_slozka.h"
#include "obdobi_fixture.h"
#include "vektorova_mrizka.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

using namespace databaze;
using namespace std::chrono;
using sqlitewrap::ESQLiteException;
using sqlitewrap::TSQLiteDatabase;
using testpodpora::TDocasnaSlozka;

namespace {

// Amounts in the grid group thousands with this no-break space, as in "1 234,50".
const std::string nbsp = "\u00A0";

// The using-declaration keeps the base Vloz(TZazn) visible; without it, the overload below would
// hide it.
class Obdobi : public testpodpora::TObdobiFixture {
protected:
    using TObdobiFixture::Vloz;

    // Builds a record dated 2025-03-05 whose number is the order padded to four digits, so 23
    // becomes "PoD_0023".
    void Vloz(int poradi, double prijem, double vydaj, const std::string &pzn = {})
    {
        TZazn z;
        z.Datum = 2025y / 3 / 5;
        z.CisloDokladu = "PoD_" + funkce::DoplnNulyZleva(std::to_string(poradi), 4);
        z.Popis = "Položka " + std::to_string(poradi);
        z.Pzn_kod = pzn;
        z.Prijem = prijem;
        z.Vydaj = vydaj;
        Vloz(z);
    }
};

} // namespace

TEST_F(Obdobi, VytvoriObeTabulkySPresnymSchematem)
{
    TSQLiteDatabase db(soubor_);
    // ORDER BY name puts Data before Stavy, and the stored CREATE text is compared byte for byte.
    const auto t = db.GetTable("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                               "AND name IN ('Data', 'Stavy') ORDER BY name");
    EXPECT_EQ(t->FieldAsString(1),
              "CREATE TABLE Data (Id INTEGER PRIMARY KEY AUTOINCREMENT, Datum DATE NOT NULL, "
              "CisloDokladu VARCHAR(10) NOT NULL UNIQUE, Popis VARCHAR(100) NOT NULL, "
              "Platce_prijemce VARCHAR(80), Pzn_kod VARCHAR(40), UctovaciPredpis VARCHAR(100), "
              "Prijem NUMERIC(8, 2) NOT NULL DEFAULT 0, Vydaj NUMERIC(8, 2) NOT NULL DEFAULT 0 )");
    t->Next();
    EXPECT_EQ(t->FieldAsString(1),
              "CREATE TABLE Stavy (PocatecniStav NUMERIC(8, 2) NOT NULL DEFAULT 0)");
    t->Next();
    EXPECT_TRUE(t->Eof());
}

TEST_F(Obdobi, OpakovaneVytvoreniSelzeANicNezmeni)
{
    Vloz(1, 100, 0);
    // Creating the tables again on the fixture's file returns false, and the record and zero
    // balance stay as they were.
    EXPECT_FALSE(VytvorDatabazi(soubor_));
    EXPECT_EQ(SpoctiZaznamy(soubor_), 1);
    EXPECT_DOUBLE_EQ(NactiPocatecniStav(soubor_), 0);
}

// VytvorDatabazi adds no Stavy row, so the balance sums to 0 and an update touches no rows. After
// two inserts the update changes both, and the sum is 2 × 1250.75 = 2501.5.
TEST(PocatecniStav, PredVznikemRadkuASeDvemaRadky)
{
    TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("BrevantaLux2024.sqlite");
    ASSERT_TRUE(VytvorDatabazi(soubor));
    EXPECT_DOUBLE_EQ(NactiPocatecniStav(soubor), 0);
    EXPECT_EQ(ZmenPocatecniStav(soubor, 500), 0);

    VlozPocatecniStav(soubor);
    VlozPocatecniStav(soubor);
    EXPECT_EQ(ZmenPocatecniStav(soubor, 1250.75), 2);
    EXPECT_DOUBLE_EQ(NactiPocatecniStav(soubor), 2501.5);
}

// A new period: both tables and one opening-balance row, only in a file of its own.
TEST_F(Obdobi, ZalozeniObdobi)
{
    const std::string novy = slozka_.Soubor("BrevantaLux2026.sqlite");
    // ZalozObdobi leaves exactly one balance row, as the update count of 1 shows. On the fixture's
    // existing file it returns false and keeps that file's record and single row.
    ASSERT_TRUE(ZalozObdobi(novy));
    EXPECT_EQ(SpoctiZaznamy(novy), 0);
    EXPECT_EQ(ZmenPocatecniStav(novy, 0), 1);

    Vloz(1, 100, 0);
    EXPECT_FALSE(ZalozObdobi(soubor_));
    EXPECT_EQ(SpoctiZaznamy(soubor_), 1);
    EXPECT_EQ(ZmenPocatecniStav(soubor_, 0), 1);
}

// A folder where no new period can be made.
struct TSlozkaBezZapisu {
    // Used as the instance name of each case in the suite.
    const char *nazev;
    // Makes the folder in the test's folder and returns it.
    std::function<std::filesystem::path(const TDocasnaSlozka &)> priprav;
};

void PrintTo(const TSlozkaBezZapisu &s, std::ostream *os) { *os << s.nazev; }

class ZalozeniBezZapisu : public ::testing::TestWithParam<TSlozkaBezZapisu> {};

// Whatever keeps the file from being made, even from being opened, the answer is false and
// nothing is left.
TEST_P(ZalozeniBezZapisu, VratiFalseANicNezanecha)
{
    TDocasnaSlozka docasna;
    const std::filesystem::path slozka = GetParam().priprav(docasna);
    // If the process can still write into the read-only folder, for example as a privileged user,
    // the test cannot fail as intended. The folder's rights are given back so it can be removed,
    // and the test is skipped.
    if (std::filesystem::is_directory(slozka) && access(slozka.c_str(), W_OK) == 0) {
        std::filesystem::permissions(slozka, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the user may write into read-only folders";
    }
    const std::string soubor = (slozka / "BrevantaLux2027.sqlite").string();
    // Starts as true so that if ZalozObdobi throws, EXPECT_NO_THROW reports it and EXPECT_FALSE
    // still fails on the unchanged value.
    bool zalozeno = true;
    EXPECT_NO_THROW(zalozeno = ZalozObdobi(soubor));
    EXPECT_FALSE(zalozeno);
    EXPECT_FALSE(std::filesystem::exists(soubor));
    // The rollback journal SQLite creates beside the database must not be left behind either.
    EXPECT_FALSE(std::filesystem::exists(soubor + "-journal"));
    // Gives the owner back full rights on the read-only folder; in the file case the path is no
    // directory and is skipped.
    if (std::filesystem::is_directory(slozka))
        std::filesystem::permissions(slozka, std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Obdobi, ZalozeniBezZapisu,
    ::testing::Values(
        TSlozkaBezZapisu{"SlozkaJeSoubor",
                         [](const TDocasnaSlozka &d) {
                             // A plain file takes the folder's name, so no path below it can
                             // exist.
                             const std::filesystem::path soubor = d.Cesta() / "Kniha";
                             std::ofstream(soubor) << "kniha";
                             return soubor;
                         }},
        TSlozkaBezZapisu{"SlozkaJenProCteni",
                         [](const TDocasnaSlozka &d) {
                             const std::filesystem::path slozka = d.Cesta() / "Kniha";
                             std::filesystem::create_directory(slozka);
                             // Read and execute without write: the folder can be listed and
                             // entered, but nothing can be created in it.
                             std::filesystem::permissions(slozka,
                                                          std::filesystem::perms::owner_read
                                                              | std::filesystem::perms::owner_exec);
                             return slozka;
                         }}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The sums start at -1, so reading 0 proves the function writes its outputs rather than leaving
// them. The grid keeps only its title row and the list is cleared.
TEST_F(Obdobi, PrazdneObdobiNemaCoSpocitatSecistAniVypsat)
{
    EXPECT_EQ(SpoctiZaznamy(soubor_), 0);
    EXPECT_EQ(PosledniId(soubor_), 0);
    double prijmy = -1, vydaje = -1;
    SoucetPrijmuVydaju(soubor_, prijmy, vydaje);
    EXPECT_EQ(prijmy, 0);
    EXPECT_EQ(vydaje, 0);
    TVektorovaMrizka mrizka;
    NactiStranku(soubor_, 1, 20, mrizka);
    EXPECT_EQ(mrizka.RowCount(), 1);
    std::vector<std::string> hodnoty{"stará"};
    NactiHodnotyPole(soubor_, "Pzn_kod", hodnoty);
    EXPECT_TRUE(hodnoty.empty());
}

TEST_F(Obdobi, SpociteASecteZaznamy)
{
    Vloz(1, 1000.5, 0);
    Vloz(2, 0, 250.25);
    Vloz(3, 20, 0);
    EXPECT_EQ(SpoctiZaznamy(soubor_), 3);
    double prijmy = 0, vydaje = 0;
    // Incomes are 1000.5 + 20 = 1020.5, and the only expense is 250.25.
    SoucetPrijmuVydaju(soubor_, prijmy, vydaje);
    EXPECT_DOUBLE_EQ(prijmy, 1020.5);
    EXPECT_DOUBLE_EQ(vydaje, 250.25);
}

TEST_F(Obdobi, PosledniIdPrezijeSmazaniANepouzijeSeZnovu)
{
    Vloz(1, 1, 0);
    Vloz(2, 1, 0);
    Vloz(3, 1, 0);
    // PosledniId reads Max(id), so deleting the highest row drops it to 2. AUTOINCREMENT never
    // reuses an Id, so the next insert gets 4, not 3.
    EXPECT_EQ(PosledniId(soubor_), 3);
    EXPECT_EQ(SmazZaznam(soubor_, 3), 1);
    EXPECT_EQ(PosledniId(soubor_), 2);
    Vloz(4, 1, 0);
    EXPECT_EQ(PosledniId(soubor_), 4);
}

TEST_F(Obdobi, NacteStrankuDoMrizkySFormatovanymiCastkami)
{
    for (int i = 1; i <= 25; ++i)
        Vloz(i, i == 23 ? 1234.5 : 0, i == 23 ? 0 : 10);

    TVektorovaMrizka mrizka;
    mrizka.SetRowCount(30);
    mrizka.SetCell(0, 0, "stará hlavička");
    mrizka.SetCell(4, 12, "starý obsah");
    // Page 2 of size 20 holds records 21 to 25, which gives five rows under the title row. The
    // call must shrink the 30-row grid, clear old cells, and put Id 23 in the third row with its
    // amounts formatted.
    NactiStranku(soubor_, 2, 20, mrizka);

    ASSERT_EQ(mrizka.RowCount(), 6);
    EXPECT_EQ(mrizka.Cell(0, 0), "");
    EXPECT_EQ(mrizka.Cell(1, 1), "21");
    EXPECT_EQ(mrizka.Cell(1, 5), "25");
    const std::vector<std::string> radek = {"",          "23", "2025-03-05", "PoD_0023",
                                            "Položka 23", "",   "",           "",
                                            "1" + nbsp + "234,50",  "0,00"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(mrizka.Cell(c, 3), radek[std::size_t(c)]) << "column " << c;
}

// The page is read as records with their stored values, the grid is written from them in one
// place, and an insert hands back the new record's Id.
TEST_F(Obdobi, StrankaJakoZaznamyAVlozeniVratiId)
{
    TZazn z;
    z.Datum = 2025y / 3 / 5;
    z.CisloDokladu = "PoD_0001";
    z.Popis = "Tržba";
    z.Prijem = 45.5;
    // VlozZaznam returns the new record's Id. After Id 2 is deleted the next insert gets 3, not 2.
    EXPECT_EQ(VlozZaznam(soubor_, z), 1);
    z.CisloDokladu = "PoD_0002";
    z.Prijem = 0;
    z.Vydaj = 1234.5;
    EXPECT_EQ(VlozZaznam(soubor_, z), 2);
    SmazZaznam(soubor_, 2);
    z.CisloDokladu = "PoD_0003";
    EXPECT_EQ(VlozZaznam(soubor_, z), 3);
    {
        TSQLiteDatabase db(soubor_);
        // Stores an impossible date directly. CtiStranku must still return the row with a date
        // whose ok() is false, and the grid shows the stored text.
        db.ExecSQL("UPDATE Data SET Datum = '2025-02-31' WHERE Id = 3");
    }

    const std::vector<TZazn> stranka = CtiStranku(soubor_, 1, 20);
    ASSERT_EQ(stranka.size(), 2u);
    EXPECT_EQ(stranka[0].Id, 1);
    EXPECT_EQ(stranka[0].Datum, 2025y / 3 / 5);
    EXPECT_EQ(stranka[0].CisloDokladu, "PoD_0001");
    EXPECT_EQ(stranka[0].Popis, "Tržba");
    EXPECT_EQ(stranka[0].Prijem, 45.5);
    EXPECT_EQ(stranka[1].Id, 3);
    EXPECT_FALSE(stranka[1].Datum.ok());
    EXPECT_EQ(stranka[1].Vydaj, 1234.5);

    TVektorovaMrizka mrizka;
    PridejStranku(stranka, mrizka);
    // Two records plus the title row.
    ASSERT_EQ(mrizka.RowCount(), 3);
    EXPECT_EQ(mrizka.Cell(2, 2), "2025-02-31");
    EXPECT_EQ(mrizka.Cell(9, 2), "1" + nbsp + "234,50");
}

TEST_F(Obdobi, NultaStrankaUkazePrvniAStrankaZaPosledniZadnou)
{
    for (int i = 1; i <= 5; ++i)
        Vloz(i, 1, 0);
    TVektorovaMrizka mrizka;
    // Page 0 is read as page 1. Page 3 of size 3 would start at the seventh of five records, so it
    // leaves only the title row.
    NactiStranku(soubor_, 0, 3, mrizka);
    ASSERT_EQ(mrizka.RowCount(), 4);
    EXPECT_EQ(mrizka.Cell(1, 1), "1");
    NactiStranku(soubor_, 3, 3, mrizka);
    EXPECT_EQ(mrizka.RowCount(), 1);
}

TEST_F(Obdobi, NezdareneNacteniStrankyNechaJenTitulniRadek)
{
    Vloz(1, 1, 0);
    TVektorovaMrizka mrizka;
    NactiStranku(soubor_, 1, 20, mrizka);
    ASSERT_EQ(mrizka.RowCount(), 2);
    // This file does not exist yet, so the call creates it without tables and fails. The grid must
    // already be cut back to its title row when the exception leaves.
    const std::string bezTabulek = slozka_.Soubor("prazdny.sqlite");
    EXPECT_THROW(NactiStranku(bezTabulek, 1, 20, mrizka), ESQLiteException);
    EXPECT_EQ(mrizka.RowCount(), 1);
}

TEST_F(Obdobi, VypiseKazdouNeprazdnouHodnotuSloupceJednou)
{
    Vloz(1, 1, 0, "A1");
    Vloz(2, 1, 0, "");
    Vloz(3, 1, 0, "A1");
    Vloz(4, 1, 0, "B2");
    {
        TSQLiteDatabase db(soubor_);
        // This raw insert leaves Pzn_kod NULL. Like the empty code, it must not appear, and A1 is
        // listed only once.
        db.ExecSQL("INSERT INTO Data (Datum, CisloDokladu, Popis) VALUES ('2025-01-01', 'N', 'n')");
    }
    std::vector<std::string> hodnoty;
    NactiHodnotyPole(soubor_, "Pzn_kod", hodnoty);
    EXPECT_EQ(hodnoty, (std::vector<std::string>{"A1", "B2"}));
}

TEST(PocetStranek, ZaokrouhliNahoruAOdmitneVelikostPodJedna)
{
    const struct {
        int zaznamy, velikost, stranky;
    } pripady[] = {{0, 20, 0}, {20, 20, 1}, {21, 20, 2}, {25, 10, 3}, {1, 20, 1},
                   {87, 20, 5}, {5, 0, 0},  {5, -3, 0}};
    for (const auto &p : pripady)
        EXPECT_EQ(PocetStranek(p.zaznamy, p.velikost), p.stranky)
            << p.zaznamy << "/" << p.velikost;
}

// Every function on a file without tables creates the file and reports the missing table,
// naming its statement exactly.
TEST(ChybejiciTabulky, KazdaFunkceOhlasiSvujPrikaz)
{
    // The message has three parts joined by CRLF: the description, the SQLite code and text naming
    // the missing table, and the exact statement.
    TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("BrevantaLux2030.sqlite");
    TZazn z;
    z.Datum = 2030y / 1 / 1;
    TVektorovaMrizka mrizka;
    std::vector<std::string> seznam;
    double a = 0, b = 0;

    const struct {
        std::function<void()> volani;
        std::string popis;
        std::string sql;
    } pripady[] = {
        {[&] { VlozPocatecniStav(soubor); }, "Error executing SQL",
         "INSERT INTO Stavy (PocatecniStav) VALUES(:PocStav);"},
        {[&] { ZmenPocatecniStav(soubor, 1); }, "Error executing SQL",
         "UPDATE Stavy SET PocatecniStav = :PocStav"},
        {[&] { NactiPocatecniStav(soubor); }, "Error executing SQL",
         "SELECT Sum(PocatecniStav) AS PStav FROM Stavy"},
        {[&] { SpoctiZaznamy(soubor); }, "Error executing SQL", "SELECT Count(*) FROM Data"},
        {[&] { PosledniId(soubor); }, "Error executing SQL", "SELECT Max(id) FROM Data"},
        {[&] { SoucetPrijmuVydaju(soubor, a, b); }, "Error executing SQL",
         "SELECT SUM(Prijem) AS CelkemPrijem, SUM(Vydaj) AS CelkemVydaj FROM Data"},
        {[&] { NactiHodnotyPole(soubor, "Popis", seznam); }, "Error executing SQL",
         "SELECT DISTINCT Popis FROM Data WHERE NOT (Popis = \"\")"},
        {[&] { NactiStranku(soubor, 1, 20, mrizka); }, "Error executing SQL",
         "SELECT * FROM Data LIMIT :max OFFSET :offset"},
        {[&] { VlozZaznam(soubor, z); }, "Error executing SQL",
         "INSERT INTO Data(Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, "
         "UctovaciPredpis, Prijem, Vydaj) VALUES(:Datum, :CisloDokladu, :Popis, "
         ":Platce_prijemce, :Pzn_kod, :UctovaciPredpis, :Prijem, :Vydaj);"},
        {[&] { OpravZaznam(soubor, z, 1); }, "Error executing SQL",
         "UPDATE Data SET Datum = :Datum, Popis = :Popis, Platce_prijemce = :Platce_prijemce, "
         "Pzn_kod = :Pzn_kod, UctovaciPredpis = :UctovaciPredpis, Prijem = :Prijem, Vydaj = "
         ":Vydaj WHERE Id = :Id"},
        {[&] { OpravZaznamSCislem(soubor, z, 1); }, "Error executing SQL",
         "UPDATE Data SET Datum = :Datum, CisloDokladu = :CisloDokladu, Popis = :Popis, "
         "Platce_prijemce = :Platce_prijemce, Pzn_kod = :Pzn_kod, UctovaciPredpis = "
         ":UctovaciPredpis, Prijem = :Prijem, Vydaj = :Vydaj WHERE Id = :Id"},
        {[&] { DalsiCisloDokladu(soubor); }, "Error executing SQL",
         "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data WHERE NoveCislo GLOB "
         "'[0-9][0-9][0-9][0-9]' ORDER BY NoveCislo DESC LIMIT 1"},
        {[&] { DalsiCisloDokladuDleTypu(soubor, 0); }, "Error executing SQL",
         "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data WHERE (Prijem < Vydaj) AND "
         "NoveCislo GLOB '[0-9][0-9][0-9][0-9]' ORDER BY NoveCislo DESC LIMIT 1"},
        {[&] { DalsiCisloDokladuDleTypu(soubor, 1); }, "Error executing SQL",
         "SELECT SUBSTR(Data.CisloDokladu, -4) AS NoveCislo FROM Data WHERE (Prijem > Vydaj) AND "
         "NoveCislo GLOB '[0-9][0-9][0-9][0-9]' ORDER BY NoveCislo DESC LIMIT 1"},
        {[&] { CisloDokladuExistuje(soubor, "x"); }, "Error executing SQL",
         "SELECT Count(Id) as Celkem FROM Data WHERE Data.CisloDokladu = :doklad"},
    };
    for (const auto &p : pripady) {
        try {
            p.volani();
            ADD_FAILURE() << "no exception for " << p.sql;
        } catch (const ESQLiteException &e) {
            const std::string zprava = e.what();
            // The missing table is Stavy for statements that name it, otherwise Data.
            const std::string tabulka = p.sql.find("Stavy") != std::string::npos ? "Stavy"
                                                                                  : "Data";
            EXPECT_EQ(zprava, p.popis + "\r\nSQLITE_ERROR [1]: no such table: " + tabulka
                                  + "\r\n" + p.sql);
            EXPECT_EQ(e.Kod(), SQLITE_ERROR);
        }
    }
    // Each call opened the file, so it now exists even though every statement failed.
    EXPECT_TRUE(std::filesystem::exists(soubor));
    // Unlike the functions above, SmazZaznam returns 0 here instead of throwing.
    EXPECT_EQ(SmazZaznam(soubor, 1), 0);
}

TEST(ChybejiciTabulky, SouborKteryNeniDatabaziSeOhlasiAZustaneNetknut)
{
    TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("BrevantaLux2025.sqlite");
    // 4096 bytes of 'x' cannot pass as an SQLite header.
    const std::string obsah(4096, 'x');
    {
        FILE *f = std::fopen(soubor.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(obsah.data(), 1, obsah.size(), f);
        std::fclose(f);
    }
    EXPECT_FALSE(VytvorDatabazi(soubor));
    EXPECT_THROW(SpoctiZaznamy(soubor), ESQLiteException);
    // An unchanged size shows that neither the failed creation nor the failed count wrote to the
    // file.
    EXPECT_EQ(std::filesystem::file_size(soubor), obsah.size());
}
