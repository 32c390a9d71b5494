// The cash count without windows: amounts in 64 bits, whole parts kept within 32 bits, the
// movement of a bank cash count, the cash-count XML against its golden file, the report
// variables.
#include "app/core/vycetka.h"

#include "soubory.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace {

using vycetka::TVycetka;

// Edge values for the cases below: counts and balances at both ends of 32 bits, and the 64-bit
// maximum, which an infinite amount is expected to reach once divided by 100.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

// 3 × 5000, 1 × 200 and 7 × 1.
TVycetka Priklad(std::int64_t prenos = 0)
{
    // A default TVycetka has zero counts and zero carry-over, so only indices 0, 4 and 11 are set.
    // The expected amounts below show that these indices hold the 5000, 200 and 1 crown values.
    TVycetka v;
    v.Pocty[0] = 3;
    v.Pocty[4] = 1;
    v.Pocty[11] = 7;
    v.Prenos = prenos;
    return v;
}

TEST(Vycetka, CastkySoucetARozdil)
{
    // The counted sum is 15000 + 200 + 7 = 15207. Rozdil is the carry-over minus that sum: 15000 −
    // 15207 = −207. An index with a zero count adds 0.
    const TVycetka v = Priklad(15000);
    EXPECT_EQ(v.Castka(0), 15000);
    EXPECT_EQ(v.Castka(4), 200);
    EXPECT_EQ(v.Castka(11), 7);
    EXPECT_EQ(v.Castka(1), 0);
    EXPECT_EQ(v.Soucet(), 15207);
    EXPECT_EQ(v.Rozdil(), -207);
}

TEST(Vycetka, PocetKteryPretece32BituSeNasobiV64Bitech)
{
    TVycetka v;
    v.Pocty.fill(Max32);
    v.Pocty[11] = Min32;
    v.Prenos = Max32;
    // 5000 × 2147483647 = 10737418235000 fits only because the product is taken in 64 bits. The
    // count Min32 at face value 1 stays negative instead of wrapping.
    EXPECT_EQ(v.Castka(0), 10737418235000LL);
    EXPECT_EQ(v.Castka(11), -2147483648LL);
    // The face values but the last one add up to 8887.
    EXPECT_EQ(v.Soucet(), 8887LL * Max32 - 2147483648LL);
    // The same rule as above, carry-over minus sum, here with both operands beyond 32 bits.
    EXPECT_EQ(v.Rozdil(), Max32 - v.Soucet());
}

// One case for CelaCastCastky: its name for the test title, the input amount and the whole part
// expected.
struct TCelaCast {
    const char *nazev;
    double x;
    std::int64_t ocekavano;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TCelaCast &p, std::ostream *os) { *os << p.nazev; }

class CelaCast : public ::testing::TestWithParam<TCelaCast> {};

TEST_P(CelaCast, ZlomekKNuleZeSetinV64Bitech)
{
    EXPECT_EQ(vycetka::CelaCastCastky(GetParam().x), GetParam().ocekavano);
}

// The amount is rounded to hundredths, then cut toward zero: 1234.99 gives 1234, −10.50 gives −10
// and −2147483648.5 gives Min32. 1609.9999999999998 first rounds to 1610.00 and so gives 1610.
// Results beyond 32 bits keep their value, infinity stops at Max64 / 100 and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Vycetka, CelaCast,
    ::testing::Values(TCelaCast{"kladna", 1234.99, 1234}, TCelaCast{"zaporna", -10.50, -10},
                      TCelaCast{"nula", 0.0, 0}, TCelaCast{"tesnePodMezi", 2147483647.9, Max32},
                      TCelaCast{"nadHorniMezi", 3e9, 3000000000LL},
                      TCelaCast{"podDolniMezi", -3e9, -3000000000LL},
                      TCelaCast{"dolniMez", -2147483648.5, Min32},
                      TCelaCast{"kousekPodCelou", 1609.9999999999998, 1610},
                      TCelaCast{"nekonecno", HUGE_VAL, Max64 / 100},
                      TCelaCast{"neniCislo", std::nan(""), 0}),
    [](const auto &i) { return std::string(i.param.nazev); });

TEST(Vycetka, ZustatekPokladniKnihy)
{
    // The balance is the first argument minus the second plus the third, cut toward zero. For
    // example, 100 − 110.50 = −10.50 gives −10, and 1e10 keeps its full value.
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(1234.99, 0, 0), 1234);
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(100, 110.50, 0), -10);
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(0, 0, 500.75), 500);
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(1e10, 0, 0), 10000000000LL);
}

// The balance is rounded to hundredths before its whole part: a sum in binary floating point
// that falls a trifle below a whole number is not one crown short, and an opening balance
// beyond 32 bits stays as it is.
TEST(Vycetka, ZustatekZaokrouhlenyNaSetinyV64Bitech)
{
    const double prijmy = (1305.72 + 2737.43) + 866.40;
    // Traced: 4909.55 − 4299.55 + 1000 = 1610.
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(prijmy, 4299.55, 1000), 1610);
    EXPECT_EQ(vycetka::ZustatekPokladniKnihy(0, 0, 3000000000), 3000000000LL);
}

// One case for PohybVycetky: the income and expense passed in, and the amount, text and title
// expected back.
struct TPohybPripad {
    const char *nazev;
    double prijem, vydaj;
    std::int64_t castka;
    const char *text;
    const char *titulek;
};

// Test names show the case by its name, not as a byte dump.
void PrintTo(const TPohybPripad &p, std::ostream *os) { *os << p.nazev; }

class Pohyb : public ::testing::TestWithParam<TPohybPripad> {};

TEST_P(Pohyb, CastkaTextATitulek)
{
    const auto &p = GetParam();
    // PohybVycetky turns an income or an expense into a bank movement for the sheet.
    const vycetka::TPohyb pohyb = vycetka::PohybVycetky(p.prijem, p.vydaj);
    EXPECT_EQ(pohyb.Castka, p.castka);
    EXPECT_EQ(pohyb.Text, p.text);
    EXPECT_EQ(pohyb.Titulek, p.titulek);
}

// A positive income is a withdrawal of that income. Otherwise the movement is a deposit of the
// expense, even when both are zero, and 5e9 keeps its value beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Vycetka, Pohyb,
    ::testing::Values(
        TPohybPripad{"vyber", 1500.50, 0, 1500, "Výběr hotovosti z banky",
                     "Výčetka - výběr hotovosti z banky"},
        TPohybPripad{"vklad", 0, 800, 800, "Vklad hotovosti do banky",
                     "Výčetka - vklad hotovosti do banky"},
        TPohybPripad{"obeNulove", 0, 0, 0, "Vklad hotovosti do banky",
                     "Výčetka - vklad hotovosti do banky"},
        TPohybPripad{"nadMezi", 0, 5e9, 5000000000LL, "Vklad hotovosti do banky",
                     "Výčetka - vklad hotovosti do banky"}),
    [](const auto &i) { return std::string(i.param.nazev); });

// The sheet is Priklad() without carry-over, written with currency CZK.
TEST(VycetkaXml, ShodaSeVzoremRadekPoRadku)
{
    const std::string xml = vycetka::XmlVycetky(Priklad(), "CZK");
    const std::string vzor = testpodpora::ObsahSouboru(VYCETKA_DATA "/Vycetka.xml");
    ASSERT_FALSE(vzor.empty());
    const auto radky = testpodpora::RadkyCrLf(xml);
    const auto radkyVzoru = testpodpora::RadkyCrLf(vzor);
    // The fixed count of 94 catches output that grew or shrank even if the golden file changed
    // with it. The per-line loop then names the first differing line.
    ASSERT_EQ(radky.size(), 94u);
    ASSERT_EQ(radky.size(), radkyVzoru.size());
    for (std::size_t i = 0; i < radky.size(); ++i)
        EXPECT_EQ(radky[i], radkyVzoru[i]) << "řádek " << i + 1;
    // The whole-string comparison holds the output to the golden file byte for byte, separators
    // included.
    EXPECT_EQ(xml, vzor);
}

TEST(VycetkaXml, ZnakyXmlVMeneJakoEntity)
{
    // An empty sheet with a currency full of XML special characters: &, < and > become entities,
    // and both quote marks stay as they are in element text.
    const auto radky = testpodpora::RadkyCrLf(vycetka::XmlVycetky(TVycetka{}, "A&B<\"'>"));
    int meny = 0;
    for (const std::string &r : radky) {
        if (r.find("<Mena>") != std::string::npos) {
            EXPECT_EQ(r, "    <Mena>A&amp;B&lt;\"'&gt;</Mena>");
            ++meny;
        }
    }
    // The currency appears in 13 lines, each escaped the same way.
    EXPECT_EQ(meny, 13);
}

// Only the variable names, in the order given, so that the order of the report variables can be
// compared.
std::vector<std::string> Nazvy(const std::vector<tisk::TPromenna> &p)
{
    std::vector<std::string> n;
    for (const auto &x : p)
        n.push_back(x.Nazev);
    return n;
}

// Names of the row variables: Pocet_ for every face value in Hodnoty, then Castka_ for each, then
// Celkem. Index 0 is the first count, and the indices checked below put the first Castka_ at 12
// and Celkem at 24.
std::vector<std::string> NazvyRadku()
{
    std::vector<std::string> n;
    for (const char *druh : {"Pocet_", "Castka_"})
        for (std::int32_t h : vycetka::Hodnoty)
            n.push_back(druh + std::to_string(h));
    n.push_back("Celkem");
    return n;
}

TEST(VycetkaPromenne, InventuraVPoradi)
{
    // After the rows come the book balance (the carry-over, 15000) and the difference (−207). Then
    // the name is quoted in single quotes with its inner apostrophe doubled, and the date is
    // written as 'd. m. yyyy'.
    const auto p = vycetka::PromenneInventury(Priklad(15000), "Jana O'Neill",
                                              std::chrono::year{2026} / 3 / 5);
    auto ocekavane = NazvyRadku();
    ocekavane.insert(ocekavane.end(), {"ZustatekPokladniKnihy", "Rozdil", "Zauctoval", "Datum"});
    ASSERT_EQ(Nazvy(p), ocekavane);
    EXPECT_EQ(p[0].Hodnota, "3");
    EXPECT_EQ(p[12].Hodnota, "15000");
    EXPECT_EQ(p[24].Hodnota, "15207");
    EXPECT_EQ(p[25].Hodnota, "15000");
    EXPECT_EQ(p[26].Hodnota, "-207");
    EXPECT_EQ(p[27].Hodnota, "'Jana O''Neill'");
    EXPECT_EQ(p[28].Hodnota, "'5. 3. 2026'");
}

TEST(VycetkaPromenne, VycetkaVPoradi)
{
    // The sheet's variables end with the subtitle, the date and the bank account; an empty account
    // is written as a pair of quotes.
    const auto p = vycetka::PromenneVycetky(Priklad(), "Výběr hotovosti z banky",
                                            std::chrono::year{2026} / 12 / 31, "");
    auto ocekavane = NazvyRadku();
    ocekavane.insert(ocekavane.end(), {"Podnadpis", "Datum", "BankaUcet"});
    ASSERT_EQ(Nazvy(p), ocekavane);
    EXPECT_EQ(p[25].Hodnota, "'Výběr hotovosti z banky'");
    EXPECT_EQ(p[26].Hodnota, "'31. 12. 2026'");
    EXPECT_EQ(p[27].Hodnota, "''");
}

} // namespace
