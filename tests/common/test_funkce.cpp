/*
 * Table-driven checks of the text, number, date and history helpers in funkce. Every test runs
 * under the fixture's format and clock guards, so "today" is Dnes. Parameterised suites pair a
 * case struct with a PrintTo overload that uses Text, Texty, Cislo or Datum, so a failing case
 * names its input and expected result readably. Plain TEST_F cases cover the rest. The cases fix
 * edge behaviour: widths of zero or below, empty input, int32 overflow, invalid dates that throw
 * EConvertError, and formats that use a dot as the decimal mark.
 */
#include "strazce.h"

#include "common/funkce.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

using namespace std::chrono;
using funkce::EConvertError;
using funkce::TDatum;

namespace {

// The date the fixture's clock reports. The ISONaDatum cases that expect Dnes and the AktualniRok
// check for 2031 both depend on it.
const TDatum Dnes = 2031y / March / 7d;

// Test names show each case by these: texts quoted, with control characters and no-break
// spaces spelled out.
std::string Text(const std::string &s)
{
    std::string t = "\"";
    // Works byte by byte. A no-break space is two UTF-8 bytes, so it is matched as a pair and the
    // loop steps past its second byte.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\t')
            t += "\\t";
        else if (s[i] == '\r')
            t += "\\r";
        else if (s[i] == '\n')
            t += "\\n";
        else if (s.compare(i, 2, "\u00A0") == 0) {
            t += "\\u00A0";
            ++i;
        } else
            t += s[i];
    }
    return t + '"';
}

// Formats a list as {"a", "b"}, with a separator only between items, so an empty list prints as
// {}.
std::string Texty(const std::vector<std::string> &l)
{
    std::string t = "{";
    for (std::size_t i = 0; i < l.size(); ++i)
        t += (i ? ", " : "") + Text(l[i]);
    return t + '}';
}

// Fifteen significant digits keep values such as 1234.5678 whole. The stream default of six would
// print it as 1234.57 and hide a rounding difference in the failure text.
std::string Cislo(double x)
{
    std::ostringstream os;
    os << std::setprecision(15) << x;
    return os.str();
}

// setfill persists but setw covers only the next field, hence a setw before each part. For
// example, 2025y / 1 / 5 prints as 2025-01-05.
std::string Datum(const TDatum &d)
{
    std::ostringstream os;
    os << std::setfill('0') << std::setw(4) << int(d.year()) << '-' << std::setw(2) << unsigned(d.month()) << '-'
       << std::setw(2) << unsigned(d.day());
    return os.str();
}

// Every test runs with the Czech settings and a fixed "today".
class Funkce : public testing::Test {
protected:
    // Lives as long as the test, so the format it sets stays in force. Tests that need other
    // formats create a second one inside their body.
    testpodpora::TStrazFormatu format_;
    // Pins the clock to Dnes at 10:00:00. AktualniRokPodleHodin shows an inner clock guard
    // overriding this one, and this value returning when the inner guard ends.
    testpodpora::TStrazHodin hodiny_{platform::TDatumCas(Dnes, 10, 0, 0)};
};

// Adds a parameter type to the fixture, so each table-driven suite below also gets the format and
// clock setup.
template <class T>
class FunkceTab : public Funkce, public testing::WithParamInterface<T> {};

// OpakujZnak

struct OpakujCase {
    char ch;
    int n;
    std::string expected;
};
// gtest finds these PrintTo overloads by argument lookup and uses them to name a case in test
// output instead of dumping its raw bytes.
void PrintTo(const OpakujCase &c, std::ostream *os)
{
    *os << "OpakujZnak('" << c.ch << "', " << c.n << ") = " << Text(c.expected);
}
using OpakujZnak = FunkceTab<OpakujCase>;
// A count of zero or below gives an empty string rather than failing.
TEST_P(OpakujZnak, Opakuje) { EXPECT_EQ(funkce::OpakujZnak(GetParam().ch, GetParam().n), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Pripady, OpakujZnak,
                         testing::Values(OpakujCase{'-', 0, ""}, OpakujCase{'-', -3, ""}, OpakujCase{'-', 3, "---"},
                                         OpakujCase{'x', 1, "x"}));

// ZarovnejVpravo and DoplnNulyZleva

struct SirkaCase {
    std::string s;
    int w;
    std::string expected;
};
void PrintTo(const SirkaCase &c, std::ostream *os)
{
    *os << "(" << Text(c.s) << ", " << c.w << ") = " << Text(c.expected);
}

using ZarovnejVpravo = FunkceTab<SirkaCase>;
// Width counts bytes, not letters. "Příjem" is 8 bytes because í and ř take two each, so width 10
// adds two spaces. A longer text is cut to its first w bytes, and a width of zero or below gives
// an empty string.
TEST_P(ZarovnejVpravo, Zarovna) { EXPECT_EQ(funkce::ZarovnejVpravo(GetParam().s, GetParam().w), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Pripady, ZarovnejVpravo,
                         testing::Values(SirkaCase{"Příjem", 10, "  Příjem"}, SirkaCase{"abc", 5, "  abc"},
                                         SirkaCase{"abc", 3, "abc"}, SirkaCase{"abcdef", 3, "abc"},
                                         SirkaCase{"", 2, "  "}, SirkaCase{"abc", 0, ""},
                                         SirkaCase{"abc", -1, ""}));

using DoplnNulyZleva = FunkceTab<SirkaCase>;
// Pads with '0' on the left up to w bytes, so empty input becomes all zeros. A longer text keeps
// only its first w bytes ("12345" gives "1234").
TEST_P(DoplnNulyZleva, Doplni) { EXPECT_EQ(funkce::DoplnNulyZleva(GetParam().s, GetParam().w), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Pripady, DoplnNulyZleva,
                         testing::Values(SirkaCase{"5", 4, "0005"}, SirkaCase{"", 4, "0000"},
                                         SirkaCase{"12345", 4, "1234"}, SirkaCase{"0012", 4, "0012"},
                                         SirkaCase{"12", 0, ""}, SirkaCase{"12", -2, ""}));

// RozdelText

struct RozdelCase {
    std::string s;
    std::vector<std::string> expected;
};
void PrintTo(const RozdelCase &c, std::ostream *os)
{
    *os << "RozdelText(" << Text(c.s) << ") = " << Texty(c.expected);
}
using RozdelText = FunkceTab<RozdelCase>;
TEST_P(RozdelText, Rozdeli)
{
    // The list starts with stale entries, so each case proves that RozdelText replaces the
    // contents rather than appending to them.
    std::vector<std::string> l{"stale", "lines"};
    funkce::RozdelText(GetParam().s, l);
    EXPECT_EQ(l, GetParam().expected);
}
// Splits on '|' alone and keeps empty pieces and spaces. In every case here, n separators give n+1
// items: a trailing '|' adds a final "" and empty text gives one "".
INSTANTIATE_TEST_SUITE_P(Pripady, RozdelText,
                         testing::Values(RozdelCase{"", {""}}, RozdelCase{"a|b", {"a", "b"}},
                                         RozdelCase{"a|", {"a", ""}}, RozdelCase{"|", {"", ""}},
                                         RozdelCase{"511=100|", {"511=100", ""}},
                                         RozdelCase{" a | b ", {" a ", " b "}},
                                         RozdelCase{"511=100|512=50,5|513|", {"511=100", "512=50,5", "513", ""}}));

// PocetZnaku and BoolNaZnak

TEST_F(Funkce, PocetZnakuPocitaBajty)
{
    EXPECT_EQ(funkce::PocetZnaku('.', "5. 1. 2025"), 2);
    EXPECT_EQ(funkce::PocetZnaku('-', "2025-01-05"), 2);
    EXPECT_EQ(funkce::PocetZnaku('|', ""), 0);
    EXPECT_EQ(funkce::PocetZnaku('\xC5', "řš"), 2);   // both letters start with this byte
}

TEST_F(Funkce, BoolNaZnak)
{
    EXPECT_EQ(funkce::BoolNaZnak(true), '1');
    EXPECT_EQ(funkce::BoolNaZnak(false), '0');
}

TEST_F(Funkce, OrizniOdebereZnakyDoKodu32NaObouKoncich)
{
    // Bytes up to 32 are trimmed at both ends. Tab, CR, LF, 0x01 and the final space go, while
    // 0x1f inside the text and 0x7f, which is above 32, remain.
    EXPECT_EQ(funkce::Orizni(" \t\r\n\x01" "a b\x1f \x7f\x20"), "a b\x1f \x7f");
    // Both bytes of a no-break space are above 32, so trimming leaves them.
    EXPECT_EQ(funkce::Orizni("\xC2\xA0ř\xC2\xA0"), "\xC2\xA0ř\xC2\xA0");   // no-break spaces stay
    // Text made only of such bytes trims to empty.
    EXPECT_EQ(funkce::Orizni(" \x01 "), "");
    EXPECT_EQ(funkce::Orizni(""), "");
}

// TextNaCislo

struct CisloCase {
    std::string s;
    double expected;
};
void PrintTo(const CisloCase &c, std::ostream *os)
{
    *os << "TextNaCislo(" << Text(c.s) << ") = " << Cislo(c.expected);
}
using TextNaCislo = FunkceTab<CisloCase>;
TEST_P(TextNaCislo, Prevede) { EXPECT_DOUBLE_EQ(funkce::TextNaCislo(GetParam().s), GetParam().expected) << GetParam().s; }
// In these cases everything but digits and the decimal comma is dropped. A sign, dots, spaces and
// a currency suffix vanish, so "-5" gives 5 and "12.50" gives 1250. Text that leaves no valid
// number, such as two commas or a lone comma, gives 0.
INSTANTIATE_TEST_SUITE_P(Pripady, TextNaCislo,
                         testing::Values(CisloCase{"", 0}, CisloCase{"0", 0}, CisloCase{"0,00", 0},
                                         CisloCase{"1,5,0", 0}, CisloCase{"abc", 0}, CisloCase{"12.50", 1250},
                                         CisloCase{"-5", 5}, CisloCase{"1 234,50 CZK", 1234.5},
                                         CisloCase{"1\u00A0234,50", 1234.5}, CisloCase{"3,14", 3.14},
                                         CisloCase{",5", 0.5}, CisloCase{"15", 15}, CisloCase{",", 0}));

TEST_F(Funkce, TextNaCisloVLocaleSTeckou)
{
    const platform::TFormatSettings tecka = testpodpora::TeckoveFormaty();
    // This guard overrides the fixture's formats for the rest of the test. The expected values pin
    // that neither "1,5" nor "12.50" reads as a fraction here.
    const testpodpora::TStrazFormatu format(tecka);
    EXPECT_DOUBLE_EQ(funkce::TextNaCislo("1,5"), 0);
    EXPECT_DOUBLE_EQ(funkce::TextNaCislo("15"), 15);
    EXPECT_DOUBLE_EQ(funkce::TextNaCislo("12.50"), 1250);
}

// TextNaCastku and RozeberCastku: an amount as people write it, whatever the locale

TEST_F(Funkce, TextNaCastkuVKazdemLocale)
{
    const platform::TFormatSettings tecka = testpodpora::TeckoveFormaty();
    // Each locale must give the same answer. Accepted forms: a comma or dot as the decimal mark, a
    // plain, no-break or narrow no-break space between groups, an optional leading minus, and
    // outer spaces, which are trimmed. A plus, an exponent, mixed marks such as "1.234,50",
    // letters, or a space next to the mark give nullopt.
    const struct {
        const char *text;
        std::optional<double> castka;
    } pripady[] = {
        {"4999.99", 4999.99},  {"4999,99", 4999.99},       {"1 000", 1000},
        {"12,50", 12.5},       {"1 234,50", 1234.5},       {"1\u00A0234,50", 1234.5},
        {"1\u202F234.5", 1234.5}, {" 7 ", 7},              {",5", 0.5},
        {"5,", 5},             {"-2,5", -2.5},             {"", std::nullopt},
        {",", std::nullopt},   {"1,2,3", std::nullopt},    {"1.234,50", std::nullopt},
        {"abc", std::nullopt}, {"1 ,5", std::nullopt},     {"12 kč", std::nullopt},
        {"1e3", std::nullopt}, {"+5", std::nullopt},       {"1,5 0", std::nullopt},
        // Spaces stand only between groups of three digits.
        {"12 345,50", 12345.5}, {"1 234 567", 1234567},    {"999 999", 999999},
        {"12 50", std::nullopt}, {"1 2 3", std::nullopt},  {"1 2345", std::nullopt},
        {"1234 567", std::nullopt}, {"12 34,5", std::nullopt}, {"1 000 00", std::nullopt},
    };
    // Runs the whole table once under the Czech formats and once under the dot formats.
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), tecka}) {
        const testpodpora::TStrazFormatu format(f);
        for (const auto &p : pripady)
            EXPECT_EQ(funkce::TextNaCastku(p.text), p.castka) << p.text;
    }
    // What may still become an amount while it is typed.
    for (const char *rozepsana : {"", "-", "12,", " 1 ", "12 5", "1 000 00"})
        EXPECT_TRUE(funkce::RozeberCastku(rozepsana)) << rozepsana;
    // A group not yet typed whole is no amount yet; nothing can make one of a group cut short.
    EXPECT_TRUE(funkce::RozeberCastku("12 50")->NedopsanaSkupina);
    EXPECT_FALSE(funkce::RozeberCastku("1 234")->NedopsanaSkupina);
    // These can never be completed: a group after a space that is already too short and followed
    // by more text, or a group longer than three digits.
    for (const char *nikdy : {"1 2 3", "12 5,", "1 2345"})
        EXPECT_FALSE(funkce::RozeberCastku(nikdy)) << nikdy;
    // Desetin counts the digits after the comma. Three of them are reported, not rejected.
    EXPECT_EQ(funkce::RozeberCastku("12,345")->Desetin, 3);
    // A minus is allowed only at the front.
    EXPECT_FALSE(funkce::RozeberCastku("1-"));
}

// TextNaCeleCislo

struct CeleCase {
    std::string s;
    std::int32_t expected;
};
void PrintTo(const CeleCase &c, std::ostream *os)
{
    *os << "TextNaCeleCislo(" << Text(c.s) << ") = " << c.expected;
}
using TextNaCeleCislo = FunkceTab<CeleCase>;
TEST_P(TextNaCeleCislo, Prevede) { EXPECT_EQ(funkce::TextNaCeleCislo(GetParam().s), GetParam().expected) << GetParam().s; }
// A sign is read only at the front and only once. Spaces between digits are skipped and trailing
// text is ignored, so "-7 ks" gives -7. Both int32 limits are accepted, but one past the maximum
// (2147483648) or a longer number gives 0 rather than wrapping.
INSTANTIATE_TEST_SUITE_P(
    Pripady, TextNaCeleCislo,
    testing::Values(CeleCase{"", 0}, CeleCase{"x", 0}, CeleCase{"0", 0}, CeleCase{"+5", 5}, CeleCase{"-7 ks", -7},
                    CeleCase{"12-3", 0}, CeleCase{"+-1", 0}, CeleCase{"-", 0}, CeleCase{"1 234", 1234},
                    CeleCase{"2025", 2025}, CeleCase{"2147483647", std::numeric_limits<std::int32_t>::max()},
                    CeleCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    CeleCase{"2147483648", 0}, CeleCase{"99999999999999999999", 0}));

// Zaokrouhli

struct ZaokrouhliCase {
    double x;
    int digit;
    double expected;
};
void PrintTo(const ZaokrouhliCase &c, std::ostream *os)
{
    *os << "Zaokrouhli(" << Cislo(c.x) << ", " << c.digit << ") = " << Cislo(c.expected);
}
using Zaokrouhli = FunkceTab<ZaokrouhliCase>;
// digit is a power of ten. -2 keeps two decimals and 2 rounds to hundreds. A half goes to the even
// neighbour: 2.5 gives 2, 3.5 gives 4, 1250 gives 1200 and 1350 gives 1400. 1.125 and 1.375 are
// exact binary values, so they are true ties.
TEST_P(Zaokrouhli, Zaokrouhluje)
{
    EXPECT_DOUBLE_EQ(funkce::Zaokrouhli(GetParam().x, GetParam().digit), GetParam().expected)
        << GetParam().x << " " << GetParam().digit;
}
INSTANTIATE_TEST_SUITE_P(Pripady, Zaokrouhli,
                         testing::Values(ZaokrouhliCase{2.5, 0, 2}, ZaokrouhliCase{3.5, 0, 4},
                                         ZaokrouhliCase{-2.5, 0, -2}, ZaokrouhliCase{2.6, 0, 3},
                                         ZaokrouhliCase{1234.5678, -2, 1234.57},
                                         ZaokrouhliCase{-1234.5678, -2, -1234.57},
                                         ZaokrouhliCase{1.125, -2, 1.12}, ZaokrouhliCase{1.375, -2, 1.38},
                                         ZaokrouhliCase{1250, 2, 1200}, ZaokrouhliCase{1350, 2, 1400},
                                         ZaokrouhliCase{0, -2, 0}));

// TextNaDatum and ISONaDatum

struct DatumCase {
    std::string s;
    bool ok;
    TDatum expected;
};
void PrintTo(const DatumCase &c, std::ostream *os)
{
    *os << "(" << Text(c.s) << ")" << (c.ok ? " = " + Datum(c.expected) : std::string(" throws"));
}

using TextNaDatum = FunkceTab<DatumCase>;
TEST_P(TextNaDatum, PrecteNeboVyvolaChybu)
{
    // ok chooses between comparing the date and expecting a throw. The date of a failing case is
    // left as {} and never read.
    if (GetParam().ok)
        EXPECT_EQ(funkce::TextNaDatum(GetParam().s), GetParam().expected) << GetParam().s;
    else
        EXPECT_THROW(funkce::TextNaDatum(GetParam().s), EConvertError) << GetParam().s;
}
// Outer whitespace is trimmed, and one- or two-digit parts, with or without spaces after the dots,
// are accepted. Text after the year's dot is ignored ("5.1.2025.7"). An impossible day or month, a
// non-digit, an empty part or a missing year throws.
INSTANTIATE_TEST_SUITE_P(
    Pripady, TextNaDatum,
    testing::Values(DatumCase{" 5. 1. 2025 ", true, 2025y / 1 / 5}, DatumCase{"5.1.2025", true, 2025y / 1 / 5},
                    DatumCase{"31. 12. 2024", true, 2024y / 12 / 31}, DatumCase{"\t05. 01. 2025\r\n", true, 2025y / 1 / 5},
                    DatumCase{"29.2.2024", true, 2024y / 2 / 29}, DatumCase{"5.1.2025.7", true, 2025y / 1 / 5},
                    DatumCase{"31.2.2025", false, {}}, DatumCase{"5.13.2025", false, {}},
                    DatumCase{"a.1.2025", false, {}}, DatumCase{"5..2025", false, {}},
                    DatumCase{"5.1.", false, {}}, DatumCase{"5.1", false, {}}, DatumCase{"", false, {}}));

using ISONaDatum = FunkceTab<DatumCase>;
TEST_P(ISONaDatum, PrecteNeboVyvolaChybu)
{
    if (GetParam().ok)
        EXPECT_EQ(funkce::ISONaDatum(GetParam().s), GetParam().expected) << GetParam().s;
    else
        EXPECT_THROW(funkce::ISONaDatum(GetParam().s), EConvertError) << GetParam().s;
}
// Unlike TextNaDatum, a date cut short after the month, and empty text, give Dnes instead of
// throwing. Leading or trailing spaces, a missing '-', 29 February of the non-leap 2025, and an
// overlong year all throw. Text after a complete date's third '-' is ignored.
INSTANTIATE_TEST_SUITE_P(
    Pripady, ISONaDatum,
    testing::Values(DatumCase{"2025-01-05", true, 2025y / 1 / 5}, DatumCase{"2025-1-5", true, 2025y / 1 / 5},
                    DatumCase{"2026-12-13", true, 2026y / 12 / 13}, DatumCase{"2025-01-05-x", true, 2025y / 1 / 5},
                    DatumCase{"2025-1", true, Dnes}, DatumCase{"", true, Dnes}, DatumCase{"2025-1-", true, Dnes},
                    DatumCase{"2025-13-01", false, {}}, DatumCase{"2025-02-29", false, {}},
                    DatumCase{" 2025-01-05", false, {}}, DatumCase{"2025-01-05 ", false, {}},
                    DatumCase{"20250105", false, {}}, DatumCase{"2025-0105", false, {}},
                    DatumCase{"9999999999-1-1", false, {}}));

TEST_F(Funkce, ChybaDataUvadiText)
{
    try {
        funkce::TextNaDatum("31.2.2025");
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        // The message quotes the input in single quotes, followed by the fixed wording.
        EXPECT_STREQ(e.what(), "'31.2.2025' is not a valid date");
    }
}

// A long text is quoted as an excerpt of whole characters.
TEST_F(Funkce, ChybaDataUvadiUkazkuDlouhehoTextu)
{
    // Each "č" is two bytes. The cut at 99 bytes takes the 9 date bytes plus 45 whole letters (90
    // bytes), so the excerpt ends on a character boundary before the ellipsis is added.
    std::string text = "31.2.2025";
    for (int i = 0; i < 3000; ++i)
        text += "č";
    // Both converters must build the message the same way.
    for (const auto &preved : {funkce::TextNaDatum, funkce::ISONaDatum}) {
        try {
            preved(text);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError &e) {
            EXPECT_EQ(std::string(e.what()), "'" + text.substr(0, 99) + "…' is not a valid date");
        }
    }
}

// CastData and AktualniRok

TEST_F(Funkce, CastData)
{
    // Only the lowercase selectors 'd', 'm' and 'y' are recognised. Uppercase or any other letter
    // gives 0.
    const TDatum d = 2025y / January / 5d;
    EXPECT_EQ(funkce::CastData(d, 'd'), 5);
    EXPECT_EQ(funkce::CastData(d, 'm'), 1);
    EXPECT_EQ(funkce::CastData(d, 'y'), 2025);
    EXPECT_EQ(funkce::CastData(d, 'Y'), 0);
    EXPECT_EQ(funkce::CastData(d, 'D'), 0);
    EXPECT_EQ(funkce::CastData(d, 'x'), 0);
}

TEST_F(Funkce, AktualniRokPodleHodin)
{
    EXPECT_EQ(funkce::AktualniRok(), 2031);
    {
        // An inner guard at 23:59:59 on New Year's Eve 2024 takes over. Once its scope closes the
        // fixture's year 2031 applies again, so guards restore the clock they replaced.
        const testpodpora::TStrazHodin silvestr(platform::TDatumCas(2024y / December / 31d, 23, 59, 59));
        EXPECT_EQ(funkce::AktualniRok(), 2024);
    }
    EXPECT_EQ(funkce::AktualniRok(), 2031);
}

// PridejDoHistorie

struct HistorieCase {
    std::vector<std::string> l;
    std::string s;
    int m;
    std::vector<std::string> expected;
};
void PrintTo(const HistorieCase &c, std::ostream *os)
{
    *os << "PridejDoHistorie(" << Texty(c.l) << ", " << Text(c.s) << ", " << c.m << ") = " << Texty(c.expected);
}
using PridejDoHistorie = FunkceTab<HistorieCase>;
TEST_P(PridejDoHistorie, UpraviSeznam)
{
    // Copied because GetParam returns a const case and PridejDoHistorie changes the list in place.
    std::vector<std::string> l = GetParam().l;
    funkce::PridejDoHistorie(l, GetParam().s, GetParam().m);
    EXPECT_EQ(l, GetParam().expected);
}
// The new text goes to the front, and an entry equal to it ignoring case is removed first, so the
// new spelling wins. This holds for Czech and Slovak letters with diacritics, but "e" and "é"
// differ. At the limit, one entry per call is dropped from the end. A limit of zero or below
// leaves the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Pripady, PridejDoHistorie,
    testing::Values(
        HistorieCase{{"x", "abc", "y"}, "Abc", 20, {"Abc", "x", "y"}},
        HistorieCase{{}, "a", 20, {"a"}},
        HistorieCase{{"a", "b"}, "c", 3, {"c", "a", "b"}},
        HistorieCase{{"a", "b", "c"}, "d", 3, {"d", "a", "b"}},
        HistorieCase{{"a", "b", "c", "d"}, "e", 3, {"e", "a", "b", "c"}},
        HistorieCase{{"a", "b", "c"}, "a", 3, {"a", "b", "c"}},
        HistorieCase{{"a", "b", "c"}, "C", 3, {"C", "a", "b"}},
        HistorieCase{{"x", "Účet = 'ŘEŠENÍ ŽÁDOSTÍ'"}, "účet = 'řešení žádostí'", 20,
                     {"účet = 'řešení žádostí'", "x"}},
        HistorieCase{{"ďábel ťuk ňouma ěů"}, "ĎÁBEL ŤUK ŇOUMA ĚŮ", 20, {"ĎÁBEL ŤUK ŇOUMA ĚŮ"}},
        HistorieCase{{"ľaľa ĺôŕä"}, "ĽAĽA ĹÔŔÄ", 20, {"ĽAĽA ĹÔŔÄ"}},
        HistorieCase{{"e"}, "é", 20, {"é", "e"}},
        HistorieCase{{"a", "b"}, "c", 0, {"a", "b"}},
        HistorieCase{{}, "c", -1, {}}));

} // namespace
