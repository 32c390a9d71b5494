/*
 * Checks funkce::CisloSlovy, which writes a whole number as Czech words joined without spaces.
 * There is one test per SlovaCase row, and each test is named by gtest's index.
 */
#include "common/funkce.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

struct SlovaCase {
    std::int32_t n;
    std::string expected;
};

// Shows the number and the expected text in parameter listings and failures.
void PrintTo(const SlovaCase &c, std::ostream *os)
{
    *os << "CisloSlovy(" << c.n << ") = \"" << c.expected << '"';
}

class CisloSlovy : public testing::TestWithParam<SlovaCase> {};

TEST_P(CisloSlovy, VyjadriSlovy)
{
    EXPECT_EQ(funkce::CisloSlovy(GetParam().n), GetParam().expected) << GetParam().n;
}

// Within 0 to 9999999 the words follow Czech number forms: 1000 gives jedentisíc but 2000 and
// 22000 use tisíce, 1 million uses milion and 9 million milionů, 100 is jednosto and 200 dvěstě.
// Numbers from 10000000 up, and all negative ones, come back as their plain decimal digits,
// including both ends of std::int32_t.
INSTANTIATE_TEST_SUITE_P(
    Castky, CisloSlovy,
    testing::Values(SlovaCase{0, "nula"},
                    SlovaCase{5, "pět"},
                    SlovaCase{10, "deset"},
                    SlovaCase{11, "jedenáct"},
                    SlovaCase{19, "devatenáct"},
                    SlovaCase{21, "dvacetjedna"},
                    SlovaCase{100, "jednosto"},
                    SlovaCase{110, "jednostodeset"},
                    SlovaCase{1000, "jedentisíc"},
                    SlovaCase{2000, "dvatisíce"},
                    SlovaCase{10000, "desettisíc"},
                    SlovaCase{12345, "dvanácttisíctřistačtyřicetpět"},
                    SlovaCase{20000, "dvacettisíc"},
                    SlovaCase{22000, "dvacetdvatisíce"},
                    SlovaCase{100000, "jednostotisíc"},
                    SlovaCase{111111, "jednostojedenácttisícjednostojedenáct"},
                    SlovaCase{210000, "dvěstědesettisíc"},
                    SlovaCase{1000000, "jedenmilion"},
                    SlovaCase{1000001, "jedenmilionjedna"},
                    SlovaCase{1000100, "jedenmilionjednosto"},
                    SlovaCase{1001000, "jedenmilionjedentisíc"},
                    SlovaCase{1015000, "jedenmilionpatnácttisíc"},
                    SlovaCase{1234567, "jedenmiliondvěstětřicetčtyřitisícepětsetšedesátsedm"},
                    SlovaCase{9999999, "devětmilionůdevětsetdevadesátdevěttisícdevětsetdevadesátdevět"},
                    SlovaCase{10000000, "10000000"},
                    // Beyond the callers' range: digits, never words or a crash.
                    SlovaCase{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    SlovaCase{-5, "-5"},
                    SlovaCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

} // namespace
