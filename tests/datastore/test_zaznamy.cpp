/*
 * Tests the record functions of the databaze layer against the database file soubor_ provided by
 * TObdobiFixture. They cover inserting, correcting, deleting and counting records, suggesting the
 * next document number overall and per kind, and exact lookup of document numbers. Each test
 * writes through the functions under test and then reads back with Radek, which opens its own
 * TSQLiteDatabase on the file. Assertions therefore check what was actually stored rather than the
 * values that were passed in.
 */
#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"

#include "obdobi_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

using namespace databaze;
using namespace std::chrono;
using sqlitewrap::ESQLiteException;
using sqlitewrap::TSQLiteDatabase;

namespace {

// Test fixture: its helpers fix every field except the document number and the two amounts, so
// each test states only what it varies.
class Zaznamy : public testpodpora::TObdobiFixture {
protected:
    using TObdobiFixture::Vloz;

    // The payer, note code and posting fields keep their defaults; the first test shows these
    // defaults are stored as empty texts, not NULL.
    static TZazn Zaznam(const std::string &cislo, double prijem, double vydaj)
    {
        TZazn z;
        z.Datum = 2025y / 12 / 31;
        z.CisloDokladu = cislo;
        z.Popis = "Nákup kancelářských potřeb";
        z.Prijem = prijem;
        z.Vydaj = vydaj;
        return z;
    }

    // The using declaration above keeps the fixture's Vloz(TZazn) callable; without it this
    // overload would hide it.
    void Vloz(const std::string &cislo, double prijem, double vydaj)
    {
        Vloz(Zaznam(cislo, prijem, vydaj));
    }

    // The stored row of a document number, its columns joined by "|", NULL as "<null>".
    std::string Radek(const std::string &cislo)
    {
        // A separate connection per call, so the result reflects the file and not any state held
        // by the function under test.
        TSQLiteDatabase db(soubor_);
        db.AddParamText(":c", cislo);
        const auto t = db.GetTable(
            "SELECT Datum, CisloDokladu, Popis, coalesce(Platce_prijemce, '<null>'), "
            "coalesce(Pzn_kod, '<null>'), coalesce(UctovaciPredpis, '<null>'), Prijem, Vydaj "
            "FROM Data WHERE CisloDokladu = :c");
        if (t->Eof())
            return "<none>";
        std::string s;
        // Columns are joined in SELECT order; with the posting text "511=1000|518=250,50" the row
        // holds more "|" than column breaks, so expected strings must be read by position.
        for (int i = 0; i < t->ColCount(); ++i)
            s += (i ? "|" : "") + t->FieldAsString(i);
        return s;
    }
};

} // namespace

// Date is stored as ISO text "2025-12-31"; the empty note code shows as "" between "Obec Lhota"
// and the posting text, proving it is not NULL.
TEST_F(Zaznamy, VloziZaznamSDatemJakoTextemAPrazdnymiTextyNeNull)
{
    TZazn z = Zaznam("PoD_0001", 1250.5, 0);
    z.Platce_prijemce = "Obec Lhota";
    z.UctovaciPredpis = "511=1000|518=250,50";
    EXPECT_EQ(VlozZaznam(soubor_, z), 1);
    EXPECT_EQ(Radek("PoD_0001"), "2025-12-31|PoD_0001|Nákup kancelářských potřeb|Obec Lhota||"
                                 "511=1000|518=250,50|1250.5|0");
}

// A duplicate number must surface as SQLite's unique-constraint error, basic and extended code,
// and leave the record count at 1.
TEST_F(Zaznamy, ZdvojeneCisloDokladuVyvolaChybuANicNezapise)
{
    Vloz("PoD_0001", 100, 0);
    TZazn jiny = Zaznam("PoD_0001", 0, 5);
    jiny.Popis = "Jiný";
    try {
        VlozZaznam(soubor_, jiny);
        FAIL() << "no exception";
    } catch (const ESQLiteException &e) {
        EXPECT_EQ(e.Kod(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.RozsirenyKod(), SQLITE_CONSTRAINT_UNIQUE);
    }
    EXPECT_EQ(SpoctiZaznamy(soubor_), 1);
    EXPECT_EQ(Radek("PoD_0001").substr(0, 20), "2025-12-31|PoD_0001|");
}

// Key 1 is the first inserted row; OpravZaznam rewrites date, text and amounts but keeps PoD_0001,
// while OpravZaznamSCislem also takes PoD_0099; a missing key 77 reports 0 rows.
TEST_F(Zaznamy, OpravyPonechajiNeboNahradiCisloDokladu)
{
    Vloz("PoD_0001", 100, 0);
    TZazn zmena = Zaznam("PoD_0099", 0, 42);
    zmena.Datum = 2025y / 1 / 2;
    zmena.Popis = "Oprava";

    EXPECT_EQ(OpravZaznam(soubor_, zmena, 1), 1);
    EXPECT_EQ(Radek("PoD_0001"), "2025-01-02|PoD_0001|Oprava||||0|42");
    EXPECT_EQ(Radek("PoD_0099"), "<none>");

    EXPECT_EQ(OpravZaznamSCislem(soubor_, zmena, 1), 1);
    EXPECT_EQ(Radek("PoD_0001"), "<none>");
    EXPECT_EQ(Radek("PoD_0099"), "2025-01-02|PoD_0099|Oprava||||0|42");

    EXPECT_EQ(OpravZaznam(soubor_, zmena, 77), 0);
}

TEST_F(Zaznamy, SmazePodleKliceAChybejiciKlicHlasiNulou)
{
    Vloz("PoD_0001", 100, 0);
    EXPECT_EQ(SmazZaznam(soubor_, 5), 0);
    EXPECT_EQ(SmazZaznam(soubor_, 1), 1);
    EXPECT_EQ(SpoctiZaznamy(soubor_), 0);
}

// The next number is the highest trailing four digits plus one across all kinds: 0041 and 0040
// give 0042; an empty table gives 0001.
TEST_F(Zaznamy, DalsiCislaDokladu)
{
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "0001");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 0), "0001");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 1), "0001");

    Vloz("PoD_0041", 1, 0);
    Vloz("X-0040", 0, 1);
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "0042");
}

// Kind 1 is records with the larger income, kind 0 those with the larger expense: PPD max 0012
// gives 0013, VPD max 0030 gives 0031. R-0099 with equal amounts joins neither kind but lifts the
// overall series to 0100, which kind 7 also returns.
TEST_F(Zaznamy, DalsiCislaVRamciKazdehoTypu)
{
    Vloz("PPD_0012", 10, 0);
    Vloz("PPD_0003", 10, 0);
    Vloz("VPD_0030", 0, 10);
    Vloz("VPD_0029", 0, 10);
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "0031");
    Vloz("R-0099", 5, 5); // equal amounts: neither kind
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 1), "0013");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 0), "0031");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 7), "0100");
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "0100");
}

// A typed number whose last four characters are not all digits takes no part in the series:
// it would sort above every digit and make the series start again at 0001, whose numbers are
// taken.
TEST_F(Zaznamy, CisloBezCtyrCislicNaKonciNeniVRade)
{
    Vloz("PoD_0041", 1, 0);
    Vloz("PoD_A001", 1, 0);
    Vloz("UP-TEST-01", 1, 0);
    Vloz("DOKLADXABC", 0, 1);
    Vloz("VPD_0007", 0, 1);
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "0042");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 1), "0042");
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 0), "0008");
}

// 9999 is the last number; once taken, the overall and income series return nullopt while the
// expense series continues at 0006.
TEST_F(Zaznamy, RadaNa9999NemaDalsiCislo)
{
    Vloz("PoD_9998", 1, 0);
    EXPECT_EQ(DalsiCisloDokladu(soubor_), "9999");
    Vloz("PoD_9999", 1, 0);
    Vloz("VPD_0005", 0, 1);
    EXPECT_EQ(DalsiCisloDokladu(soubor_), std::nullopt);
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 1), std::nullopt);
    EXPECT_EQ(DalsiCisloDokladuDleTypu(soubor_, 0), "0006");
}

// Lookup is exact: case and a trailing space both make a different number.
TEST_F(Zaznamy, CislaDokladuSeShodujiPresne)
{
    Vloz("PoD_0001", 1, 0);
    EXPECT_TRUE(CisloDokladuExistuje(soubor_, "PoD_0001"));
    EXPECT_FALSE(CisloDokladuExistuje(soubor_, "pod_0001"));
    EXPECT_FALSE(CisloDokladuExistuje(soubor_, "PoD_0001 "));
    EXPECT_FALSE(CisloDokladuExistuje(soubor_, "PoD_0002"));
}
