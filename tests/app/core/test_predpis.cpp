// The accounting-entry breakdown text: reading it into rows, building it, checking the rows.
#include "app/core/predpis.h"
#include "strazce.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using predpis::TRadky;

namespace {

// Flattens the rows into "[account|amount]" pieces, so a whole TRadky compares in one EXPECT_EQ
// and a mismatch prints readably. Each amount goes through predpis::TextCastky, so 1500 shows as
// "1500,00".
std::string Popis(const TRadky &r)
{
    std::string s;
    for (const auto &radek : r)
        s += "[" + radek.Ucet + "|" + predpis::TextCastky(radek.Castka) + "]";
    return s;
}

// One reading case: the test name, the stored text, the total handed to NactiPredpis, and the
// expected Popis of every row it returns.
struct TCteni {
    const char *nazev;
    const char *text;
    double celkem;
    const char *radky;
};

void PrintTo(const TCteni &c, std::ostream *os) { *os << c.nazev; }

class CteniPredpisu : public ::testing::TestWithParam<TCteni> {};

TEST_P(CteniPredpisu, Radky)
{
    EXPECT_EQ(Popis(predpis::NactiPredpis(GetParam().text, GetParam().celkem)),
              GetParam().radky);
}

// Reading always yields four rows. A text with no '=' and no '|' is one account that takes the
// whole total. Once a '|' is present, a piece without '=' is an amount with no account, so "602"
// gives 602,00. A fifth piece is dropped, and an amount that does not parse is 0. Only the first
// '=' splits, so "5=0=1,5" gives amount 1,50.
INSTANTIATE_TEST_SUITE_P(
    Predpis, CteniPredpisu,
    ::testing::Values(
        TCteni{"Prazdny", "", 1500, "[|0,00][|0,00][|0,00][|0,00]"},
        TCteni{"VolnyText", "501 materiál", 1500, "[501 materiál|1500,00][|0,00][|0,00][|0,00]"},
        TCteni{"DvaPary", "501=1000,00|221=500,00", 1500,
               "[501|1000,00][221|500,00][|0,00][|0,00]"},
        TCteni{"PrvniPrazdny", "|221=500,00", 500, "[|0,00][221|500,00][|0,00][|0,00]"},
        TCteni{"KusBezRovnitka", "12a,5|221=500,00", 500, "[|12,50][221|500,00][|0,00][|0,00]"},
        TCteni{"KusBezRovnitkaJeCastka", "602|221=5", 5, "[|602,00][221|5,00][|0,00][|0,00]"},
        TCteni{"PatyKusSeZahodi", "a=1|b=2|c=3|d=4|e=5", 10, "[a|1,00][b|2,00][c|3,00][d|4,00]"},
        TCteni{"NepouzitelnaCastka", "501=abc", 10, "[501|0,00][|0,00][|0,00][|0,00]"},
        TCteni{"DruheRovnitkoPatriKCastce", "5=0=1,5", 10, "[5|1,50][|0,00][|0,00][|0,00]"}),
    [](const auto &info) { return std::string(info.param.nazev); });

// A breakdown stored under one locale reads the same under another: its amounts take either
// decimal separator.
TEST(Predpis, CastkyCteJakoulivDesetinnouCarkouVKazdemLocale)
{
    const platform::TFormatSettings teckove = testpodpora::TeckoveFormaty();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), teckove}) {
        // straz is built anew in each pass and ends with it, so whatever it does with f holds only
        // for that pass's parse.
        const testpodpora::TStrazFormatu straz(f);
        // One comma amount and one point amount sit in the same text, so each pass checks both
        // separators: 1000,50 and 499.50 must read alike under either settings.
        const TRadky r = predpis::NactiPredpis("501=1000,50|221=499.50", 1500);
        EXPECT_EQ(r[0].Castka, 1000.5) << f.DecimalSeparator;
        EXPECT_EQ(r[1].Castka, 499.5) << f.DecimalSeparator;
    }
}

TEST(Predpis, KusyPredpisuBezPrevoduCastek)
{
    std::string popis;
    // Amounts stay text, so "1 234,50" comes back unchanged. "=7" has no account, a lone "602" is
    // an amount, and "a=b=c" splits at the first '='. The pieces past the fourth, "5=1" and "6=2",
    // are dropped.
    for (const predpis::TKus &k : predpis::KusyPredpisu("501=1 234,50|=7|602|a=b=c|5=1|6=2"))
        popis += "[" + k.Ucet + "|" + k.Castka + "]";
    EXPECT_EQ(popis, "[501|1 234,50][|7][|602][a|b=c]");
}

TEST(Predpis, SestaveniANovePrecteni)
{
    // radky is what gets written, text is what SestavPredpis must make of it, and precteno is the
    // Popis of NactiPredpis reading that text back with a total of 1500.
    struct {
        const char *nazev;
        TRadky radky;
        const char *text;
        const char *precteno;
    } const pripady[] = {
        {"JenDruhyRadek", {{{"", 0}, {"221", 500}, {"", 0}, {"", 0}}}, "|221=500,00",
         "[|0,00][221|500,00][|0,00][|0,00]"},
        {"PrvniATretiRadek", {{{"501", 1000}, {"", 0}, {"602", 500}, {"", 0}}},
         "501=1000,00|602=500,00", "[501|1000,00][602|500,00][|0,00][|0,00]"},
        {"JenUcetBezCastky", {{{"501 materiál", 0}, {"", 0}, {"", 0}, {"", 0}}}, "501 materiál",
         "[501 materiál|1500,00][|0,00][|0,00][|0,00]"},
        {"ZnakyOddelovacuVUctu", {{{"a=b", 0}, {"c|d", 2}, {"", 0}, {"", 0}}}, "a=b|c|d=2,00",
         "[a|0,00][|0,00][d|2,00][|0,00]"},
        {"VelkaCastkaBezOddeluTisicu", {{{"501", 1234567.5}, {"", 0}, {"", 0}, {"", 0}}},
         "501=1234567,50", "[501|1234567,50][|0,00][|0,00][|0,00]"},
    };
    // A round trip can lose layout. An empty first row still writes a leading '|', but an empty
    // middle row vanishes, so 602 returns in row two. A bare account reads back with the whole
    // 1500. '=' and '|' inside accounts are not escaped, so "a=b|c|d=2,00" reads back as different
    // pieces.
    for (const auto &p : pripady) {
        const std::string text = predpis::SestavPredpis(p.radky);
        EXPECT_EQ(text, p.text) << p.nazev;
        EXPECT_EQ(Popis(predpis::NactiPredpis(text, 1500)), p.precteno) << p.nazev;
    }
}

TEST(Predpis, Kontroly)
{
    using predpis::TChyba;
    struct {
        const char *nazev;
        TRadky radky;
        double celkem;
        TChyba chyba;
        int radek;
    } const pripady[] = {
        {"CastkaBezUctuRadek1", {{{"", 5}, {"", 0}, {"", 0}, {"", 0}}}, 5, TChyba::CastkaBezUctu, 1},
        {"CastkaBezUctuRadek3", {{{"a", 5}, {"b", 1}, {"", 2}, {"", 0}}}, 8, TChyba::CastkaBezUctu, 3},
        {"CastkaPredUctem", {{{"a", 0}, {"b", 0}, {"", 0}, {"", 1}}}, 1, TChyba::CastkaBezUctu, 4},
        {"UcetBezCastkyRadek2", {{{"a", 5}, {"b", 0}, {"", 0}, {"", 0}}}, 5, TChyba::UcetBezCastky, 2},
        {"UcetBezCastkyRadek4", {{{"a", 5}, {"b", 1}, {"c", 1}, {"d", 0}}}, 7, TChyba::UcetBezCastky, 4},
        {"PrvniRadekBezCastkyProjde", {{{"a", 0}, {"", 0}, {"", 0}, {"", 0}}}, 5, TChyba::Zadna, 0},
        {"VsePrazdne", {{{"", 0}, {"", 0}, {"", 0}, {"", 0}}}, 5, TChyba::Soucet, 0},
        {"SoucetNesedi", {{{"a", 1}, {"b", 1}, {"", 0}, {"", 0}}}, 5, TChyba::Soucet, 0},
        {"HaleroveSoucty", {{{"a", 0.10}, {"b", 0.20}, {"", 0}, {"", 0}}}, 0.30, TChyba::Zadna, 0},
        {"SoucetOHalerVedle", {{{"a", 0.10}, {"b", 0.21}, {"", 0}, {"", 0}}}, 0.30, TChyba::Soucet, 0},
        {"PrvniPrazdnyDruhyPlny", {{{"", 0}, {"b", 5}, {"", 0}, {"", 0}}}, 5, TChyba::Zadna, 0},
    };
    // Rows count from 1, with 0 for a fault that belongs to no row. An amount without an account,
    // or an account without an amount off row 1, names its row. A lone first-row account passes
    // against any total. Sums match to the cent: 0.10 + 0.20 passes against 0.30, but 0.31 does
    // not.
    for (auto p : pripady) {
        const auto k = predpis::Zkontroluj(p.radky, p.celkem);
        EXPECT_EQ(k.Chyba, p.chyba) << p.nazev;
        EXPECT_EQ(k.Radek, p.radek) << p.nazev;
    }
}

TEST(Predpis, JedinyUcetDostaneCelouCastku)
{
    TRadky radky{{{"501", 42}, {"", 0}, {"", 0}, {"", 0}}};
    EXPECT_EQ(predpis::Zkontroluj(radky, 1250).Chyba, predpis::TChyba::Zadna);
    // SestavPredpis gets only radky yet writes 1250, not 42, so the check before it has put the
    // total into the lone row; the order of these two calls matters.
    EXPECT_EQ(predpis::SestavPredpis(radky), "501=1250,00");
}

} // namespace
