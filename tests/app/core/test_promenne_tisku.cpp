// The report variables: string literals, the common fourteen, the voucher's own ones and the
// breakdown of the accounting entry.
#include "app/core/promenne_tisku.h"

#include "platform/format.h"
#include "strazce.h"

#include <gtest/gtest.h>

#include <ostream>

using tisk::TPromenna;

namespace tisk {
// gtest finds PrintTo by argument-dependent lookup, so it sits in TPromenna's namespace. Printing
// Nazev=Hodnota makes vector mismatches readable.
void PrintTo(const TPromenna &p, std::ostream *os) { *os << p.Nazev << "=" << p.Hodnota; }
} // namespace tisk

namespace {

struct TLiteral {
    const char *nazev;
    const char *text;
    const char *literal;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TLiteral &p, std::ostream *os) { *os << p.nazev; }

class RetezcovyLiteral : public ::testing::TestWithParam<TLiteral> {};

TEST_P(RetezcovyLiteral, ZdvojujeApostrofy)
{
    // RetezcovyLiteral wraps the text in apostrophes and doubles each apostrophe inside. So "''"
    // becomes two outer plus four inner, six in all, while brackets pass unchanged.
    EXPECT_EQ(tisk::RetezcovyLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Tisk, RetezcovyLiteral,
    ::testing::Values(TLiteral{"Prazdny", "", "''"},
                      TLiteral{"Cesky", "Obec Horní Lhota", "'Obec Horní Lhota'"},
                      TLiteral{"Apostrof", "Restaurace U Pat'a", "'Restaurace U Pat''a'"},
                      TLiteral{"JenApostrofy", "''", "''''''"},
                      TLiteral{"Hranate", "[Nazev]", "'[Nazev]'"}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST(Tisk, CiselnyVyrazBezFormatovani)
{
    // CiselnyVyraz writes a bare number with a point, no grouping and no trailing zeros, unlike
    // the quoted amounts elsewhere: 1234.5, not 1234,50.
    EXPECT_EQ(tisk::CiselnyVyraz(1234.5), "1234.5");
    EXPECT_EQ(tisk::CiselnyVyraz(0), "0");
    EXPECT_EQ(tisk::CiselnyVyraz(-10), "-10");
    EXPECT_EQ(tisk::CiselnyVyraz(1234567.89), "1234567.89");
}

TEST(Tisk, SpolecnePromenneVPoradi)
{
    stav::TStav s;
    s.Nazev = "Spolek U Pat'a";
    s.Ulice = "Náměstí 1";
    s.PSC = "123 45";
    s.Mesto = "Lhota";
    s.ICO = "";
    s.Tel = "777 123 456";
    s.Email = "obec@lhota.cz";
    s.WEB = "www.lhota.cz";
    s.PrikazceOperace = "Jan Novák";
    s.SpravceRozpoctu = "Eva Malá";
    s.Pokladnik = "Petr Veselý";
    s.UcetniObdobi = 2025;
    s.JednotkaMeny = "CZK";
    s.PocatecniStav = 1234.5;

    // The fourteen come in a fixed order, which EXPECT_EQ on the vector checks. Every text goes
    // through the literal quoting: Pat'a is doubled and the empty ICO becomes ''. The year is
    // quoted too, as '2025', and only PocatecniStav is a bare number expression.
    const std::vector<TPromenna> ocekavane = {
        {"Nazev", "'Spolek U Pat''a'"},       {"Ulice", "'Náměstí 1'"},
        {"PSC", "'123 45'"},                  {"Mesto", "'Lhota'"},
        {"ICO", "''"},                        {"Tel", "'777 123 456'"},
        {"Email", "'obec@lhota.cz'"},         {"WEB", "'www.lhota.cz'"},
        {"PrikazceOperace", "'Jan Novák'"},   {"SpravceRozpoctu", "'Eva Malá'"},
        {"Pokladnik", "'Petr Veselý'"},       {"UcetniObdobi", "'2025'"},
        {"JednotkaMeny", "'CZK'"},            {"PocatecniStav", "1234.5"},
    };
    EXPECT_EQ(tisk::SpolecnePromenne(s), ocekavane);
}

struct TRozpisPripad {
    const char *nazev;
    const char *predpis;
    tisk::TRozpis rozpis;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TRozpisPripad &p, std::ostream *os) { *os << p.nazev; }

class RozpisPredpisu : public ::testing::TestWithParam<TRozpisPripad> {};

TEST_P(RozpisPredpisu, CtyriDvojice)
{
    const tisk::TRozpis r = tisk::RozpisPredpisu(GetParam().predpis, "1 234,56");
    EXPECT_EQ(r.Ucet, GetParam().rozpis.Ucet);
    EXPECT_EQ(r.Castka, GetParam().rozpis.Castka);
}

// RozpisPredpisu splits the text into parallel account and amount lists, leaving amounts as text
// and padding neither list. A lone text without '=' takes the given amount "1 234,56". Pieces past
// four are dropped, and an empty piece keeps its slot as "". In a longer text a piece without '='
// is an amount ("999"), and everything after the first '=' is the amount ("1=2").
INSTANTIATE_TEST_SUITE_P(
    Tisk, RozpisPredpisu,
    ::testing::Values(
        TRozpisPripad{"Prazdny", "", {}},
        TRozpisPripad{"JedenUcetBezRovnitka", "211100", {{"211100"}, {"1 234,56"}}},
        TRozpisPripad{"DveDvojice", "501=100,00|518=1134,56",
                      {{"501", "518"}, {"100,00", "1134,56"}}},
        TRozpisPripad{"PetDvojic", "1=1|2=2|3=3|4=4|5=5",
                      {{"1", "2", "3", "4"}, {"1", "2", "3", "4"}}},
        TRozpisPripad{"PrazdnyKusUprostred", "501=10||518=20",
                      {{"501", "", "518"}, {"10", "", "20"}}},
        TRozpisPripad{"PrvniKusPrazdny", "|518=20", {{"", "518"}, {"", "20"}}},
        TRozpisPripad{"KusBezRovnitka", "501=10|999", {{"501", ""}, {"10", "999"}}},
        TRozpisPripad{"DalsiRovnitkoPatriKCastce", "501=1=2", {{"501"}, {"1=2"}}}),
    [](const auto &i) { return std::string(i.param.nazev); });

// A stored record of the period 2026.
databaze::TZazn Zaznam(funkce::TDatum datum, const char *cislo, const char *popis,
                       const char *platce, const char *pzn, const std::string &predpis,
                       double prijem, double vydaj)
{
    // Only Id is fixed, at 7; every other field comes from the arguments.
    databaze::TZazn z;
    z.Id = 7;
    z.Datum = datum;
    z.CisloDokladu = cislo;
    z.Popis = popis;
    z.Platce_prijemce = platce;
    z.Pzn_kod = pzn;
    z.UctovaciPredpis = predpis;
    z.Prijem = prijem;
    z.Vydaj = vydaj;
    return z;
}

using namespace std::chrono_literals;

// SetUp and TearDown both install the Czech settings. So a test that assigns the global
// FormatSettings, as the locale test does, leaves none of it to the next test.
class PromenneDokladu : public ::testing::Test {
protected:
    void SetUp() override { platform::FormatSettings() = platform::TFormatSettings::Czech(); }
    void TearDown() override { platform::FormatSettings() = platform::TFormatSettings::Czech(); }

    // Returns the first variable of that name. A missing one records a nonfatal failure naming it
    // and yields "", so the caller's EXPECT fails too instead of the test stopping.
    static std::string Hodnota(const std::vector<TPromenna> &p, const std::string &nazev)
    {
        for (const TPromenna &x : p)
            if (x.Nazev == nazev)
                return x.Hodnota;
        ADD_FAILURE() << nazev;
        return {};
    }
};

TEST_F(PromenneDokladu, PrijemVPoradiAJehoTvary)
{
    // The thousands separator comes from the current settings, so the expected texts hold whatever
    // the Czech settings use.
    const std::string mezera = platform::FormatSettings().ThousandSeparator;
    const databaze::TZazn r = Zaznam(2026y / 3 / 5, "PPD_0001", "Poplatek za odpad", "Jan O'Neil",
                                     "1340", "211=1" + mezera + "000,00|311=234,56", 1234.56, 0);
    const std::vector<TPromenna> ocekavane = {
        {"Nadpis", "'Příjmový pokladní doklad'"},
        {"CisloDokladu", "'PPD_0001'"},
        {"Datum", "'5. března 2026'"},
        {"Pohyb", "'1'"},
        {"Castka", "'1" + mezera + "234,56'"},
        {"CastkaSlovy", "'jedentisícdvěstětřicetčtyři'"},
        {"UcelPlatby", "'Poplatek za odpad'"},
        {"Platce_prijemce", "'Jan O''Neil'"},
        {"Pzn_kod", "'1340'"},
        {"Pzn_kod_pouzit", "'1'"},
        {"UctPredUcet1", "'211'"},
        {"UctPredCastka1", "'1" + mezera + "000,00'"},
        {"UctPredUcet2", "'311'"},
        {"UctPredCastka2", "'234,56'"},
        {"UctPredUcet3", "''"},
        {"UctPredCastka3", "''"},
        {"UctPredUcet4", "''"},
        {"UctPredCastka4", "''"},
        {"PocetDokladu", "'2'"},
    };
    // Traced values: a receipt gives Pohyb '1', and CastkaSlovy spells only the whole 1234. true
    // gives Pzn_kod_pouzit '1'. The breakdown fills rows 1 and 2 and leaves rows 3 and 4 as ''.
    // PocetDokladu is one more than the last argument: 1 here gives '2', and 0 below gives '1'.
    EXPECT_EQ(tisk::PromenneDokladu(r, true, 1), ocekavane);
}

TEST_F(PromenneDokladu, VydajNulaAJedenDoklad)
{
    const databaze::TZazn vydaj = Zaznam(2026y / 12 / 31, "VPD_0002", "Poštovné", "", "", "518", 0,
                                         132);
    const auto p = tisk::PromenneDokladu(vydaj, false, 0);
    EXPECT_EQ(Hodnota(p, "Nadpis"), "'Výdajový pokladní doklad'");
    EXPECT_EQ(Hodnota(p, "Pohyb"), "'0'");
    EXPECT_EQ(Hodnota(p, "Datum"), "'31. prosince 2026'");
    EXPECT_EQ(Hodnota(p, "CastkaSlovy"), "'jednostotřicetdvě'");
    EXPECT_EQ(Hodnota(p, "Pzn_kod_pouzit"), "'0'");
    EXPECT_EQ(Hodnota(p, "PocetDokladu"), "'1'");
    // A lone account "518" gets the voucher's whole 132, written as 132,00.
    EXPECT_EQ(Hodnota(p, "UctPredUcet1"), "'518'");
    EXPECT_EQ(Hodnota(p, "UctPredCastka1"), "'132,00'");

    // With both amounts zero, the record takes the expenditure heading and the words read 'nula'.
    const databaze::TZazn nula = Zaznam(2026y / 1 / 1, "X", "Import", "", "", "", 0, 0);
    const auto q = tisk::PromenneDokladu(nula, false, 1);
    EXPECT_EQ(Hodnota(q, "Nadpis"), "'Výdajový pokladní doklad'");
    EXPECT_EQ(Hodnota(q, "Castka"), "'0,00'");
    EXPECT_EQ(Hodnota(q, "CastkaSlovy"), "'nula'");
}

// Whole units beyond the reach of 32 bits (a stored amount no dialog allows) are written in
// digits, as every amount of eight or more digits is.
TEST_F(PromenneDokladu, CastkaSlovyVelkeUlozeneCastky)
{
    const struct {
        double castka;
        const char *slovy;
    } pripady[] = {
        {99999999.99, "'99999999'"},
        {2147483647.5, "'2147483647'"},
        {3000000000, "'3000000000'"},
        {1e15, "'1000000000000000'"},
    };
    // Decimals are dropped before spelling, so 99999999.99 gives 99999999. Amounts past the 32-bit
    // range, 3000000000 and 1e15, still come out whole in digits.
    for (const auto &p : pripady) {
        const auto v = tisk::PromenneDokladu(
            Zaznam(2026y / 3 / 5, "PPD_0001", "Tržba", "", "", "", p.castka, 0), false, 1);
        EXPECT_EQ(Hodnota(v, "CastkaSlovy"), p.slovy) << p.slovy;
    }
}

TEST_F(PromenneDokladu, NeplatneDatumVyvolaChybuPrevodu)
{
    // A stored date text that is no calendar date, as the page reads it.
    const databaze::TZazn r = Zaznam(2026y / 2 / 31, "X", "Y", "", "", "", 1, 0);
    // February 31 passes through Zaznam unchecked; only the conversion inside PromenneDokladu
    // rejects it, with EConvertError.
    EXPECT_THROW(tisk::PromenneDokladu(r, false, 1), platform::EConvertError);
}

// The voucher takes the stored amounts, so that a locale whose decimal separator is a point
// neither turns a receipt into an expenditure of 0.00 nor an expenditure of 222 into 22,200.
TEST_F(PromenneDokladu, CastkaZUlozenehoZaznamuVKazdemLocale)
{
    const platform::TFormatSettings anglicke = testpodpora::TeckoveFormaty();
    const struct {
        const char *nazev;
        platform::TFormatSettings format;
        const char *prijem;
        const char *vydaj;
    } pripady[] = {
        {"cs", platform::TFormatSettings::Czech(), "'21\u00a0353,45'", "'222,00'"},
        {"en", anglicke, "'21,353.45'", "'222.00'"},
    };
    for (const auto &p : pripady) {
        // The global settings are assigned directly; the fixture's TearDown restores Czech
        // afterwards.
        platform::FormatSettings() = p.format;
        const auto prijem = tisk::PromenneDokladu(
            Zaznam(2026y / 3 / 5, "PPD_0001", "Tržba", "", "", "", 21353.45, 0), false, 1);
        EXPECT_EQ(Hodnota(prijem, "Nadpis"), "'Příjmový pokladní doklad'") << p.nazev;
        // Czech groups with a non-breaking space and uses a decimal comma; the point settings
        // group with a comma and use a decimal point. CastkaSlovy stays the same under both, so
        // the words follow the stored number and not its formatted text.
        EXPECT_EQ(Hodnota(prijem, "Castka"), p.prijem) << p.nazev;
        EXPECT_EQ(Hodnota(prijem, "CastkaSlovy"), "'dvacetjedentisíctřistapadesáttři'") << p.nazev;
        const auto vydaj = tisk::PromenneDokladu(
            Zaznam(2026y / 3 / 5, "VPD_0001", "Nákup", "", "", "", 0, 222), false, 1);
        EXPECT_EQ(Hodnota(vydaj, "Castka"), p.vydaj) << p.nazev;
        EXPECT_EQ(Hodnota(vydaj, "CastkaSlovy"), "'dvěstědvacetdvě'") << p.nazev;
    }
}

} // namespace
