// The filter dialog's statement: the fragments and their spaces, the checks, and what the
// statements select in a real period database.
#include "app/core/filtr.h"

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"
#include "docasna_slozka.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using filtr::TChyba;
using filtr::TPohyb;
using filtr::TVolby;
using filtr::TVystup;

namespace {

// The two ends of the January range used by the tables and the database tests.
constexpr funkce::TDatum Leden1 = std::chrono::year{2025} / 1 / 1;
constexpr funkce::TDatum Leden31 = std::chrono::year{2025} / 1 / 31;

TVolby Data(funkce::TDatum od, funkce::TDatum po)
{
    TVolby v;
    v.PodleData = true;
    v.Od = od;
    v.Do = po;
    return v;
}

// Each helper takes earlier options by value and adds its own, so they compose. The tables map
// field 0 to CisloDokladu, 1 to Popis, 2 to Platce_prijemce, 3 to Pzn_kod and 4 to
// UctovaciPredpis; -1 is no field.
TVolby Pole(int pole, const std::string &vyraz, TVolby v = {})
{
    v.PodlePole = true;
    v.Pole = pole;
    v.Vyraz = vyraz;
    return v;
}

TVolby Pohyb(TPohyb p, TVolby v = {})
{
    v.Pohyb = p;
    return v;
}

// Only a listing limited to one kind selects fixed columns, ending in that kind's amount. The
// export always selects every column.
const char *const SloupcePrijmu =
    "SELECT Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, Prijem ";
const char *const SloupceVydaju =
    "SELECT Id, Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, Vydaj ";

struct TPripad {
    const char *nazev;
    TVolby volby;
    std::string vypis;   // the listing's statement
    std::string xml;     // the export's statement
};

} // namespace

TEST(SestavDotaz, Tabulka)
{
    // Every fragment ends in a space, and conditions join with AND in the order date, field, kind.
    // The kind's condition rejects both the number 0 and the text '0,00'. An expression is
    // trimmed, and each pair of spaces is shortened once, so "a  b   c" becomes "a b  c". "AND
    // AND" shrinks to one AND, and apostrophes are doubled, so the injection text stays inside the
    // pattern.
    const TPripad pripady[] = {
        {"NicNevybrano", {}, "SELECT * FROM Data ", "SELECT * FROM Data "},
        {"LedenPrijemIVydaj", Data(Leden1, Leden31),
         "SELECT * FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') ",
         "SELECT * FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') "},
        {"PopisNakupPouzePrijem", Pohyb(TPohyb::PouzePrijem, Pole(1, "nákup")),
         std::string(SloupcePrijmu) +
             "FROM Data WHERE Popis LIKE '%nákup%' AND (Prijem <> 0 AND Prijem <> '0,00') ",
         "SELECT * FROM Data WHERE Popis LIKE '%nákup%' AND (Prijem <> 0 AND Prijem <> '0,00') "},
        {"LedenCisloDokladuPouzeVydaj",
         Pohyb(TPohyb::PouzeVydaj, Pole(0, "PPD", Data(Leden1, Leden31))),
         std::string(SloupceVydaju) +
             "FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') AND "
             "CisloDokladu LIKE '%PPD%' AND (Vydaj <> 0 AND Vydaj <> '0,00') ",
         "SELECT * FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-31') AND "
         "CisloDokladu LIKE '%PPD%' AND (Vydaj <> 0 AND Vydaj <> '0,00') "},
        {"PouzePrijemBezDalsichFiltru", Pohyb(TPohyb::PouzePrijem),
         std::string(SloupcePrijmu) + "FROM Data WHERE (Prijem <> 0 AND Prijem <> '0,00') ",
         "SELECT * FROM Data WHERE (Prijem <> 0 AND Prijem <> '0,00') "},
        {"DatumAPouzeVydaj", Pohyb(TPohyb::PouzeVydaj, Data(Leden1, Leden1)),
         std::string(SloupceVydaju) +
             "FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-01') AND "
             "(Vydaj <> 0 AND Vydaj <> '0,00') ",
         "SELECT * FROM Data WHERE (Datum >= '2025-01-01') AND (Datum <= '2025-01-01') AND "
         "(Vydaj <> 0 AND Vydaj <> '0,00') "},
        {"VyrazOrezanyAMezeryZuzene", Pole(4, " \t a  b   c \r\n"),
         "SELECT * FROM Data WHERE UctovaciPredpis LIKE '%a b  c%' ",
         "SELECT * FROM Data WHERE UctovaciPredpis LIKE '%a b  c%' "},
        {"ApostrofyZdvojene", Pole(2, "O'Brien"),
         "SELECT * FROM Data WHERE Platce_prijemce LIKE '%O''Brien%' ",
         "SELECT * FROM Data WHERE Platce_prijemce LIKE '%O''Brien%' "},
        {"PokusOVlozeniPrikazu", Pole(1, "'; DROP TABLE Data; --"),
         "SELECT * FROM Data WHERE Popis LIKE '%''; DROP TABLE Data; --%' ",
         "SELECT * FROM Data WHERE Popis LIKE '%''; DROP TABLE Data; --%' "},
        {"ZdvojeneAndVeVyrazu", Pole(3, "x AND AND y"),
         "SELECT * FROM Data WHERE Pzn_kod LIKE '%x AND y%' ",
         "SELECT * FROM Data WHERE Pzn_kod LIKE '%x AND y%' "},
    };
    for (const TPripad &p : pripady) {
        // Every case first passes Over, so SestavDotaz is only tried on valid options.
        EXPECT_EQ(filtr::Over(p.volby), TChyba::Zadna) << p.nazev;
        EXPECT_EQ(filtr::SestavDotaz(p.volby, TVystup::VypisHTML), p.vypis) << p.nazev;
        EXPECT_EQ(filtr::SestavDotaz(p.volby, TVystup::ExportXML), p.xml) << p.nazev;
    }
}

// A disabled filter is not checked. The date check comes before the field's, so reversed dates are
// reported even when the expression is also blank.
TEST(Over, Tabulka)
{
    const struct {
        const char *nazev;
        TVolby volby;
        TChyba chyba;
    } pripady[] = {
        {"StejneDatumy", Data(Leden1, Leden1), TChyba::Zadna},
        {"KonecPredZacatkem", Data(Leden31, Leden1), TChyba::KonecPredZacatkem},
        {"ObracenaDataBezFiltru", [] { TVolby v = Data(Leden31, Leden1); v.PodleData = false; return v; }(),
         TChyba::Zadna},
        {"ZadnePole", Pole(-1, "x"), TChyba::NeniPole},
        {"PrazdnyVyraz", Pole(1, ""), TChyba::NeniVyraz},
        {"VyrazJenZMezer", Pole(1, "  \t "), TChyba::NeniVyraz},
        {"DatumPredVyrazem", Pole(1, " ", Data(Leden31, Leden1)), TChyba::KonecPredZacatkem},
        {"PrazdnyVyrazBezFiltru", [] { TVolby v = Pole(1, ""); v.PodlePole = false; return v; }(),
         TChyba::Zadna},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(filtr::Over(p.volby), p.chyba) << p.nazev;
}

// The statements run on a period database: what each selects, by the Ids of the rows.
class DotazNaDatabazi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records get Ids 1 to 5 in insertion order, and the raw insert below is Id 6.
        ASSERT_TRUE(databaze::VytvorDatabazi(db));
        const struct {
            const char *datum, *doklad, *popis, *platce;
            double prijem, vydaj;
        } zaznamy[] = {
            {"2025-01-05", "PPD_0001", "nákup papíru", "O'Brien", 100, 0},    // 1
            {"2025-01-31", "VPD_0002", "nákup známek", "Pošta", 0, 50},        // 2
            {"2025-02-01", "PPD_0003", "tržba 50%", "Obec", 30, 0},            // 3
            {"2025-02-02", "VPD_0004", "tržba_x", "Obec", 0, 20},              // 4
            {"2025-02-03", "PPD_0005", "dva mezery", "Obec", 10, 0},           // 5
        };
        for (const auto &z : zaznamy) {
            databaze::TZazn r;
            r.Datum = funkce::ISONaDatum(z.datum);
            r.CisloDokladu = z.doklad;
            r.Popis = z.popis;
            r.Platce_prijemce = z.platce;
            r.Prijem = z.prijem;
            r.Vydaj = z.vydaj;
            ASSERT_GT(databaze::VlozZaznam(db, r), 0);
        }
        // A record as older imports stored it: the amounts as the text '0,00' and '15,00'.
        sqlitewrap::TSQLiteDatabase spojeni(db);
        // The raw insert goes around VlozZaznam so that the amounts are stored as text. Row 6 must
        // count as an expenditure only, because its receipt '0,00' is text and is not the number
        // 0.
        spojeni.ExecSQL("INSERT INTO Data (Datum, CisloDokladu, Popis, Prijem, Vydaj) "
                        "VALUES ('2025-03-01', 'VPD_0006', 'starý import', '0,00', '15,00')");
    }

    // Column 0 is Id in both the fixed-column and the SELECT * statements, so the helper serves
    // both outputs.
    std::vector<std::string> Id(const TVolby &v, TVystup vystup = TVystup::VypisHTML)
    {
        sqlitewrap::TSQLiteDatabase spojeni(db);
        auto t = spojeni.GetTable(filtr::SestavDotaz(v, vystup));
        std::vector<std::string> id;
        for (; !t->Eof(); t->Next())
            id.push_back(t->FieldAsString(0));
        return id;
    }

    testpodpora::TDocasnaSlozka slozka;
    const std::string db = slozka.Soubor("BrevantaLux2025.sqlite");
};

using V = std::vector<std::string>;

TEST_F(DotazNaDatabazi, PohybVybiraPrijmyAVydaje)
{
    EXPECT_EQ(Id(Pohyb(TPohyb::PrijemIVydaj)), (V{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Id(Pohyb(TPohyb::PouzePrijem)), (V{"1", "3", "5"}));
    EXPECT_EQ(Id(Pohyb(TPohyb::PouzeVydaj)), (V{"2", "4", "6"}));
}

// The export keeps all nine columns even when only one kind is chosen.
TEST_F(DotazNaDatabazi, ExportXMLMaVsechDevetSloupcu)
{
    sqlitewrap::TSQLiteDatabase spojeni(db);
    for (TPohyb p : {TPohyb::PrijemIVydaj, TPohyb::PouzePrijem, TPohyb::PouzeVydaj}) {
        auto t = spojeni.GetTable(filtr::SestavDotaz(Pohyb(p), TVystup::ExportXML));
        // The access layer keeps the names in upper case.
        EXPECT_EQ(t->Cols(), (V{"ID", "DATUM", "CISLODOKLADU", "POPIS", "PLATCE_PRIJEMCE",
                                "PZN_KOD", "UCTOVACIPREDPIS", "PRIJEM", "VYDAJ"}));
    }
    EXPECT_EQ(Id(Pohyb(TPohyb::PouzeVydaj), TVystup::ExportXML), (V{"2", "4", "6"}));
}

TEST_F(DotazNaDatabazi, DatumovyRozsahVcetneKrajnichDnu)
{
    // Both bounds are inclusive, so the record on the range's last day (Id 2) is selected.
    EXPECT_EQ(Id(Data(Leden1, Leden31)), (V{"1", "2"}));
    EXPECT_EQ(Id(Data(Leden31, Leden31)), (V{"2"}));
}

// The expression only ever ends up inside a LIKE pattern. Its apostrophes stay literal, while %
// and _ still act as wildcards. SQLite's LIKE ignores ASCII case, so "o'" finds "O'Brien". The
// doubled space is shortened, so "dva  mezery" finds "dva mezery". "PD_000" would also match the
// VPD numbers, but the kind filter keeps only receipts.
TEST_F(DotazNaDatabazi, VyrazJeVzdyJenVzorem)
{
    const struct {
        const char *nazev;
        TVolby volby;
        V id;
    } pripady[] = {
        {"Apostrof", Pole(2, "O'Brien"), {"1"}},
        {"ApostrofNaKonci", Pole(2, "o'"), {"1"}},
        {"PokusOVlozeniPrikazu", Pole(1, "'; DROP TABLE Data; --"), {}},
        {"ProcentoJeZastupnyZnak", Pole(1, "nákup%známek"), {"2"}},
        {"PodtrzitkoJeZastupnyZnak", Pole(1, "tržba_5"), {"3"}},
        {"DveMezeryHledajiJednu", Pole(1, "dva  mezery"), {"5"}},
        {"CisloDokladuSPohybem", Pohyb(TPohyb::PouzePrijem, Pole(0, "PD_000")), {"1", "3", "5"}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Id(p.volby), p.id) << p.nazev;
    // The count is unchanged, so the injection attempt ran no statement of its own.
    EXPECT_EQ(databaze::SpoctiZaznamy(db), 6);
}
