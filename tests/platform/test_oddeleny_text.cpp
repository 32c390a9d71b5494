/*
 * Checks that PrvniPole takes the first field of each line of delimited text, and that
 * PrvniPoleSouboru does the same for a file and throws EChybaSouboru when the file is missing. The
 * table covers line endings, skipped blank lines, quoting, and the 255-byte cap that never splits
 * a UTF-8 character.
 */
#include "platform/oddeleny_text.h"

#include "docasna_slozka.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using platform::PrvniPole;
using platform::PrvniPoleSouboru;

namespace {

// One table row: a name shown in the test list, the input text and the expected first fields.
struct TPripad {
    const char *nazev;
    std::string text;
    std::vector<std::string> pole;
};

void PrintTo(const TPripad &p, std::ostream *os) { *os << p.nazev; }

class OddelenyText : public ::testing::TestWithParam<TPripad> {};

TEST_P(OddelenyText, PrvniPoleKazdehoRadku)
{
    EXPECT_EQ(PrvniPole(GetParam().text), GetParam().pole);
}

// 300 bytes, so the cut at 255 bytes is visible.
const std::string dlouhy(300, 'a');
// 254 ASCII bytes and a two-byte letter across the 255-byte cut.
const std::string rozdeleny = std::string(254, 'b') + "řx";

// A backslash ends the field and the rest of its line is dropped. A quote at the start runs the
// field to the closing quote, keeping line breaks and the backslash and turning a doubled quote
// into one quote. Text after the closing quote up to a backslash is appended. Invalid UTF-8 bytes
// pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ctecka, OddelenyText,
    ::testing::Values(
        TPripad{"Prazdny", "", {}},
        TPripad{"RadkyCRLF", "Nájem\r\nEnergie\r\n", {"Nájem", "Energie"}},
        TPripad{"RadkyLFaCR", "a\nb\rc", {"a", "b", "c"}},
        TPripad{"PrazdneRadkyVynechany", "\r\na\r\n\r\n\nb\r\n\r\n", {"a", "b"}},
        TPripad{"MezeryPatriKPoli", "  a b  \r\n ", {"  a b  ", " "}},
        TPripad{"ZpetneLomitkoUkoncujePole", "Nájem\\leden\r\n\\druhé", {"Nájem", ""}},
        TPripad{"UvozovkyNaZacatku", "\"Obec, \\ \"\"Horní\"\"\"\r\nb", {"Obec, \\ \"Horní\"", "b"}},
        TPripad{"TextZaUvozovkamiSePripoji", "\"ab\"cd\\e", {"abcd"}},
        TPripad{"ZalomeniUvnitrUvozovek", "\"a\r\nb\"\r\nc", {"a\r\nb", "c"}},
        TPripad{"NeuzavreneUvozovkyDoKonce", "\"a\r\nb\r\nc", {"a\r\nb\r\nc"}},
        TPripad{"UvozovkyUprostredJsouZnak", "a\"b\"", {"a\"b\""}},
        TPripad{"DlouhePoleNa255Bajtu", dlouhy, {std::string(255, 'a')}},
        TPripad{"RezNerozdeliZnak", rozdeleny, {std::string(254, 'b')}},
        TPripad{"NeplatneUTF8ProjdeBeze", "a\xff\xfe" "b\r\n\xc3", {"a\xff\xfe" "b", "\xc3"}}),
    [](const auto &info) { return std::string(info.param.nazev); });

TEST(Ctecka, DesetTisicRadku)
{
    testpodpora::TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("CisPopis.txt");
    {
        std::ofstream f(soubor, std::ios::binary);
        for (int i = 1; i <= 10000; ++i)
            f << "Položka " << i << "\r\n";
    }
    // Ten thousand CRLF lines check that no line is lost or merged over a large file.
    const std::vector<std::string> pole = PrvniPoleSouboru(soubor);
    ASSERT_EQ(pole.size(), 10000u);
    EXPECT_EQ(pole.front(), "Položka 1");
    EXPECT_EQ(pole.back(), "Položka 10000");
}

TEST(Ctecka, ChybejiciSouborVyvolaChybu)
{
    testpodpora::TDocasnaSlozka slozka;
    EXPECT_THROW(PrvniPoleSouboru(slozka.Soubor("neni.txt")), platform::EChybaSouboru);
}

} // namespace
