/*
 * Tests the platform formatting and conversion functions: Czech format settings, FormatFloat masks
 * with grouping and rounding, FormatDateTime masks, EncodeDate range checks, and the StrToInt64
 * and StrToFloat parsers with their error messages. Most cases are value-parameterized suites.
 * Each case struct has a PrintTo overload that gtest uses to name the case in its output, with
 * Text spelling out no-break spaces and Cislo printing numbers to 15 digits. Czech() and
 * Anglicke() build settings that differ only in the two separators, so a test can show which
 * separator an operation follows.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

using namespace std::chrono;
using platform::EConvertError;
using platform::TFormatSettings;

namespace {

// UTF-8 encoding of the no-break space U+00A0, the Czech thousands separator.
const std::string NBSP = "\xC2\xA0";

TFormatSettings Czech() { return TFormatSettings::Czech(); }

// Swaps only the separators, so month names and everything else stay Czech.
TFormatSettings Anglicke()
{
    TFormatSettings fs = Czech();
    fs.DecimalSeparator = ".";
    fs.ThousandSeparator = ",";
    return fs;
}

// Test names show each case by these: texts quoted with no-break spaces spelled out, numbers
// to 15 digits.
std::string Text(const std::string &s)
{
    std::string t = "\"";
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Matching both bytes before escaping keeps a lone 0xC2 or 0xA0 byte as it is.
        if (s.compare(i, NBSP.size(), NBSP) == 0) {
            t += "\\u00A0";
            // Skips the second byte; the loop's ++i moves past the first.
            i += NBSP.size() - 1;
        } else
            t += s[i];
    }
    return t + '"';
}

std::string Cislo(double x)
{
    std::ostringstream os;
    os << std::setprecision(15) << x;
    return os.str();
}

} // namespace

TEST(FormatSettings, CeskeHodnoty)
{
    const TFormatSettings fs = TFormatSettings::Czech();
    EXPECT_EQ(fs.DecimalSeparator, ",");
    EXPECT_EQ(fs.ThousandSeparator, "\u00A0");
    const std::array<std::string, 12> mesice{"leden", "únor", "březen", "duben", "květen", "červen",
                                             "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    EXPECT_EQ(fs.LongMonthNames, mesice);
    const std::array<std::string, 12> vDatu{"ledna", "února", "března", "dubna", "května", "června",
                                            "července", "srpna", "září", "října", "listopadu", "prosince"};
    EXPECT_EQ(fs.DateMonthNames, vDatu);
}

// Global settings are expected to start out Czech; a test that changed them would affect later
// tests in the same process.
TEST(FormatSettings, GlobalniZacinajiCeske)
{
    const TFormatSettings &fs = platform::FormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, ",");
    EXPECT_EQ(fs.ThousandSeparator, NBSP);
    EXPECT_EQ(fs.LongMonthNames[0], "leden");
}

struct FloatCase {
    std::string mask;
    double x;
    std::string expected;
};

// gtest calls this overload to print a parameter, giving readable case names instead of raw bytes.
void PrintTo(const FloatCase &c, std::ostream *os)
{
    *os << "FormatFloat(" << Text(c.mask) << ", " << Cislo(c.x) << ") = " << Text(c.expected);
}

class FormatFloatCesky : public testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatCesky, Formatuje)
{
    const FloatCase &c = GetParam();
    EXPECT_EQ(platform::FormatFloat(c.mask, c.x, Czech()), c.expected) << c.mask << " " << c.x;
}

// Grouping is every three digits with NBSP and only when the mask has ","; "0.00" gives "1234,50".
// 999.995 rounds up to 1000,00, carrying into a new group. A negative value that rounds to zero,
// and -0.0, print without a minus. Text after the digits, such as " CZK", is copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Masky, FormatFloatCesky,
    testing::Values(
        FloatCase{"#,##0.00", 0, "0,00"},
        FloatCase{"#,##0.00", 5, "5,00"},
        FloatCase{"#,##0.00", 100, "100,00"},
        FloatCase{"#,##0.00", 999.99, "999,99"},
        FloatCase{"#,##0.00", 1000, "1" + NBSP + "000,00"},
        FloatCase{"#,##0.00", 1234.5, "1" + NBSP + "234,50"},
        FloatCase{"#,##0.00", 1234567.891, "1" + NBSP + "234" + NBSP + "567,89"},
        FloatCase{"#,##0.00", 99999999.99, "99" + NBSP + "999" + NBSP + "999,99"},
        FloatCase{"#,##0.00", 1e15, "1" + NBSP + "000" + NBSP + "000" + NBSP + "000" + NBSP + "000" + NBSP + "000,00"},
        FloatCase{"#,##0.00", -1234.5, "-1" + NBSP + "234,50"},
        FloatCase{"#,##0.00", 0.07, "0,07"},
        // Half away from zero on the 15 significant digits, as the classic library rounds.
        FloatCase{"#,##0.00", 1.005, "1,01"},
        FloatCase{"#,##0.00", 0.285, "0,29"},
        FloatCase{"#,##0.00", 2.675, "2,68"},
        FloatCase{"#,##0.00", 999.995, "1" + NBSP + "000,00"},
        FloatCase{"#,##0.00", -0.005, "-0,01"},
        FloatCase{"#,##0.00", 0.004, "0,00"},
        FloatCase{"#,##0.00", -0.004, "0,00"},
        FloatCase{"#,##0.00", -0.0, "0,00"},
        FloatCase{"0.00", 0, "0,00"},
        FloatCase{"0.00", 12, "12,00"},
        FloatCase{"0.00", 1234.5, "1234,50"},
        FloatCase{"0.00", -3.456, "-3,46"},
        FloatCase{"0.00", 0.125, "0,13"},
        FloatCase{"#,##0.00 CZK", 0, "0,00 CZK"},
        FloatCase{"#,##0.00 CZK", 1500, "1" + NBSP + "500,00 CZK"},
        FloatCase{"#,##0.00 EUR", -2, "-2,00 EUR"},
        FloatCase{"#,##0.00 Kč", 12.3, "12,30 Kč"},
        FloatCase{"#,##0.00 Sk.", 1, "1,00 Sk."},
        FloatCase{"#,##0.00", std::nan(""), "NAN"},
        FloatCase{"#,##0.00", -std::numeric_limits<double>::infinity(), "-INF"}));

// Alternating two decimal masks checks that the "0.0" result never leaks into "0.000" or back, and
// that each currency suffix appears only with its own mask.
TEST(FormatFloat, KazdaMaskaMaSvujVysledekBezOhleduNaPredchozi)
{
    // More masks in turn than the formatting keeps taken apart, twice over.
    for (int kolo = 0; kolo < 2; ++kolo)
        for (int i = 0; i < 20; ++i) {
            const std::string mena = " M" + std::to_string(i);
            EXPECT_EQ(platform::FormatFloat("#,##0.00" + mena, 1234.5, Czech()),
                      "1" + NBSP + "234,50" + mena);
            EXPECT_EQ(platform::FormatFloat(i % 2 ? "0.0" : "0.000", 2.5, Czech()),
                      i % 2 ? "2,5" : "2,500");
        }
}

TEST(FormatFloat, PouzijeZadaneOddelovace)
{
    EXPECT_EQ(platform::FormatFloat("#,##0.00", 1234.5, Anglicke()), "1,234.50");
    EXPECT_EQ(platform::FormatFloat("0.00", 1234.5, Anglicke()), "1234.50");
}

// With no settings argument FormatFloat uses the global ones, which start Czech.
TEST(FormatFloat, VychoziJsouGlobalniNastaveni)
{
    EXPECT_EQ(platform::FormatFloat("#,##0.00", 1234.5), "1" + NBSP + "234,50");
}

struct DateCase {
    std::string mask;
    std::string expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << "FormatDateTime(" << Text(c.mask) << ") = " << Text(c.expected);
}

class FormatDateTimeCesky : public testing::TestWithParam<DateCase> {};

// Fixed moment 2025-01-05 13:07:09: single letters print unpadded ("h:nn:s" gives "13:07:9"). "mm"
// right after "hh" means minutes, so "mm/hh:mm" gives month then minutes. Upper-case masks behave
// as lower-case, and an empty mask gives an empty text.
TEST_P(FormatDateTimeCesky, Formatuje)
{
    const platform::TDatumCas t(2025y / January / 5d, 13, 7, 9);
    EXPECT_EQ(platform::FormatDateTime(GetParam().mask, t, Czech()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masky, FormatDateTimeCesky,
    testing::Values(DateCase{"yyyy-mm-dd", "2025-01-05"},
                    DateCase{"d. m. yyyy", "5. 1. 2025"},
                    DateCase{"d. mmmm yyyy", "5. ledna 2025"},
                    DateCase{"mmmm yyyy", "leden 2025"},
                    DateCase{"mmmm", "leden"},
                    DateCase{"yyyy", "2025"},
                    DateCase{"d. m. yyyy hh:mm:ss", "5. 1. 2025 13:07:09"},
                    DateCase{"dd.mm.yy", "05.01.25"},
                    DateCase{"h:nn:s", "13:07:9"},
                    DateCase{"YYYY-MM-DD", "2025-01-05"},
                    DateCase{"mm/hh:mm", "01/13:07"},
                    DateCase{"", ""}));

// A date names its month as a date writes it ("28. května 2024"); a month with its year and
// no day names it as it stands alone ("květen 2024").
TEST(FormatDateTime, DlouheNazvyVsechMesicu)
{
    const TFormatSettings fs = Czech();
    for (unsigned m = 1; m <= 12; ++m) {
        const platform::TDatumCas t(2024y / month{m} / 28d);
        EXPECT_EQ(platform::FormatDateTime("d. mmmm yyyy", t, fs), "28. " + fs.DateMonthNames[m - 1] + " 2024");
        EXPECT_EQ(platform::FormatDateTime("mmmm yyyy", t, fs), fs.LongMonthNames[m - 1] + " 2024");
    }
}

// Years below 1000 are zero-padded: 987 prints as 0987.
TEST(FormatDateTime, RokMaCtyriCislice)
{
    EXPECT_EQ(platform::FormatDateTime("yyyy-mm-dd", platform::TDatumCas(year{987} / 3 / 4), Czech()),
              "0987-03-04");
}

struct EncodeCase {
    int y, m, d;
    bool ok;
};

void PrintTo(const EncodeCase &c, std::ostream *os)
{
    *os << "EncodeDate(" << c.y << ", " << c.m << ", " << c.d << (c.ok ? ") is valid" : ") throws");
}

class EncodeDate : public testing::TestWithParam<EncodeCase> {};

// Valid dates must equal the std::chrono year_month_day built from the same numbers; anything else
// must throw EConvertError.
TEST_P(EncodeDate, SestaviNeboVyvolaChybu)
{
    const EncodeCase &c = GetParam();
    if (c.ok) {
        EXPECT_EQ(platform::EncodeDate(c.y, c.m, c.d),
                  year_month_day(year{c.y}, month{static_cast<unsigned>(c.m)}, day{static_cast<unsigned>(c.d)}));
    } else {
        EXPECT_THROW(platform::EncodeDate(c.y, c.m, c.d), EConvertError);
    }
}

// Years run 1 to 9999; February 29 is valid in 2024 but not 2025, April has 30 days, and month or
// day 0, 13, 32 or -1 all throw.
INSTANTIATE_TEST_SUITE_P(Datumy, EncodeDate,
                         testing::Values(EncodeCase{2025, 1, 5, true}, EncodeCase{2024, 2, 29, true},
                                         EncodeCase{1, 1, 1, true}, EncodeCase{9999, 12, 31, true},
                                         EncodeCase{2025, 2, 29, false}, EncodeCase{2025, 4, 31, false},
                                         EncodeCase{2025, 13, 1, false}, EncodeCase{2025, 0, 1, false},
                                         EncodeCase{2025, 1, 0, false}, EncodeCase{2025, -1, 5, false},
                                         EncodeCase{0, 1, 1, false}, EncodeCase{10000, 1, 1, false},
                                         EncodeCase{2025, 1, 32, false}));

struct IntCase {
    std::string text;
    bool ok;
    long long value;
};

void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << "StrToInt64(" << Text(c.text) << ")" << (c.ok ? " = " + std::to_string(c.value) : std::string(" throws"));
}

class StrToInt64 : public testing::TestWithParam<IntCase> {};

TEST_P(StrToInt64, PrecteNeboVyvolaChybu)
{
    const IntCase &c = GetParam();
    if (c.ok)
        EXPECT_EQ(platform::StrToInt64(c.text), c.value);
    else
        EXPECT_THROW(platform::StrToInt64(c.text), EConvertError) << c.text;
}

// Exactly one optional sign and leading zeros are accepted; any space, a second sign, a decimal
// point or one past the long long maximum throws.
INSTANTIATE_TEST_SUITE_P(
    Texty, StrToInt64,
    testing::Values(IntCase{"0", true, 0}, IntCase{"123", true, 123}, IntCase{"-7", true, -7},
                    IntCase{"+5", true, 5}, IntCase{"007", true, 7},
                    IntCase{"9223372036854775807", true, std::numeric_limits<long long>::max()},
                    IntCase{"-9223372036854775808", true, std::numeric_limits<long long>::min()},
                    IntCase{"", false, 0}, IntCase{"abc", false, 0}, IntCase{"12-3", false, 0},
                    IntCase{"+-5", false, 0}, IntCase{"--5", false, 0}, IntCase{"+", false, 0},
                    IntCase{"-", false, 0}, IntCase{" 5", false, 0}, IntCase{"5 ", false, 0},
                    IntCase{"1.5", false, 0}, IntCase{"9223372036854775808", false, 0}));

TEST(StrToInt64Zprava, UvadiText)
{
    try {
        platform::StrToInt64("abc");
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

// A conversion's message quotes at most an excerpt of a long text, whole characters only.
TEST(StrToInt64Zprava, DlouhyTextUvadiUkazkou)
{
    // The text is 5001 digits plus "č"; the message quotes its first 100 bytes, "1" and 99 zeros,
    // followed by an ellipsis.
    try {
        platform::StrToInt64("1" + std::string(5000, '0') + "č");
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "'1" + std::string(99, '0') + "…' is not a valid integer value");
    }
}

struct FloatTextCase {
    std::string text;
    bool ok;
    double value;
};

void PrintTo(const FloatTextCase &c, std::ostream *os)
{
    *os << "StrToFloat(" << Text(c.text) << ")" << (c.ok ? " = " + Cislo(c.value) : std::string(" throws"));
}

class StrToFloatCesky : public testing::TestWithParam<FloatTextCase> {};

TEST_P(StrToFloatCesky, PrecteNeboVyvolaChybu)
{
    const FloatTextCase &c = GetParam();
    if (c.ok)
        EXPECT_DOUBLE_EQ(platform::StrToFloat(c.text, Czech()), c.value) << c.text;
    else
        EXPECT_THROW(platform::StrToFloat(c.text, Czech()), EConvertError) << c.text;
}

// Parsing follows the Czech decimal comma: ",5" and "5," are accepted, "1.5" and grouped "1 234,5"
// are not, and an exponent is allowed. "1e999", which overflows a double, throws.
INSTANTIATE_TEST_SUITE_P(
    Texty, StrToFloatCesky,
    testing::Values(FloatTextCase{"0", true, 0}, FloatTextCase{"15", true, 15},
                    FloatTextCase{"1,5", true, 1.5}, FloatTextCase{"1234,50", true, 1234.5},
                    FloatTextCase{"-2,25", true, -2.25}, FloatTextCase{"+2,25", true, 2.25},
                    FloatTextCase{",5", true, 0.5}, FloatTextCase{"5,", true, 5},
                    FloatTextCase{"1,5e3", true, 1500}, FloatTextCase{"", false, 0},
                    FloatTextCase{",", false, 0}, FloatTextCase{"-", false, 0},
                    FloatTextCase{"1,5,0", false, 0}, FloatTextCase{"1.5", false, 0},
                    FloatTextCase{"abc", false, 0}, FloatTextCase{"1 234,5", false, 0},
                    FloatTextCase{"1e", false, 0}, FloatTextCase{"e5", false, 0},
                    FloatTextCase{"1e999", false, 0}));

// With "." as the decimal separator, "1,5" throws even though "," is the thousands separator
// there.
TEST(StrToFloat, JinyDesetinnyOddelovac)
{
    EXPECT_DOUBLE_EQ(platform::StrToFloat("1.5", Anglicke()), 1.5);
    EXPECT_THROW(platform::StrToFloat("1,5", Anglicke()), EConvertError);
}

TEST(StrToFloat, ZpravaUvadiText)
{
    try {
        platform::StrToFloat("1,5,0", Czech());
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'1,5,0' is not a valid floating point value");
    }
}

// Each "č" takes two bytes, so a cut at 100 bytes would split the 50th one; the excerpt falls back
// to 99 bytes, "1" plus 49 characters.
TEST(StrToFloat, ZpravaUvadiUkazkuDlouhehoTextu)
{
    std::string text = "1";
    for (int i = 0; i < 3000; ++i)
        text += "č";
    try {
        platform::StrToFloat(text, Czech());
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + text.substr(0, 99) + "…' is not a valid floating point value");
    }
}
