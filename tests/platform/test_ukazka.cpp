/*
 * Checks that platform::Ukazka keeps at most the first 100 bytes of a text, ending on a whole
 * UTF-8 character and adding "…" only after a cut, and that UvozenaUkazka returns the same preview
 * in double quotes.
 */
#include "platform/ukazka.h"

#include "utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

std::string Opakuj(const std::string &s, std::size_t n)
{
    // Plain repetition builds the long inputs without spelling out 100 letters.
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

struct TUkazka {
    const char *Nazev;
    std::string Text;
    std::string Ukazka;
};

void PrintTo(const TUkazka &p, std::ostream *os) { *os << p.Nazev; }

class Ukazka : public testing::TestWithParam<TUkazka> {};

// At most the first 100 bytes, whole characters only, "…" after a cut.
TEST_P(Ukazka, NejvysStoBajtuCelychZnaku)
{
    const std::string u = platform::Ukazka(GetParam().Text);
    EXPECT_EQ(u, GetParam().Ukazka);
    EXPECT_TRUE(testpodpora::PlatneUtf8(u));
    // "…" is three bytes in UTF-8, so removing them leaves just the kept prefix of the input.
    const std::string bezTecek = u.ends_with("…") ? u.substr(0, u.size() - 3) : u;
    EXPECT_LE(bezTecek.size(), 100u);
    EXPECT_TRUE(GetParam().Text.starts_with(bezTecek));
    EXPECT_EQ(platform::UvozenaUkazka(GetParam().Text), "\"" + GetParam().Ukazka + "\"");
}

// 98 N and the two-byte č fill exactly 100 bytes, so č stays. For N plus č, 1 + 2·49 = 99 and one
// more č would need 101. For €, 3·33 = 99, and for the emoji 2 + 4·24 = 98.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Ukazka,
    testing::Values(
        TUkazka{"Prazdny", "", ""},
        TUkazka{"Kratky", "Tržba 10:30", "Tržba 10:30"},
        TUkazka{"PresneStoBajtu", Opakuj("N", 100), Opakuj("N", 100)},
        TUkazka{"OBajtDelsi", Opakuj("N", 101), Opakuj("N", 100) + "…"},
        TUkazka{"ZnakKonciNaStemBajtu", Opakuj("N", 98) + "čx", Opakuj("N", 98) + "č…"},
        TUkazka{"DvoubajtovyZnakPresStoBajtu", "N" + Opakuj("č", 60), "N" + Opakuj("č", 49) + "…"},
        TUkazka{"TribajtovyZnakPresStoBajtu", Opakuj("€", 40), Opakuj("€", 33) + "…"},
        TUkazka{"CtyrbajtovyZnakPresStoBajtu", "NN" + Opakuj("😀", 30), "NN" + Opakuj("😀", 24) + "…"}),
    [](const testing::TestParamInfo<TUkazka> &i) { return std::string(i.param.Nazev); });

} // namespace
