/*
 * Checks that platform::Ted and platform::Dnes take the time from the clock function installed
 * with platform::NastavHodiny, and that an empty function brings back local system time; TearDown
 * clears the clock so a fixed time cannot carry into a later test.
 */
#include "platform/hodiny.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace std::chrono;

namespace {

year_month_day MistniDatum()
{
    const std::time_t ted = std::time(nullptr);
    std::tm tm{};
    localtime_r(&ted, &tm);
    // std::tm counts years from 1900 and months from 0, so both are shifted to build the calendar
    // date.
    return year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} / day{static_cast<unsigned>(tm.tm_mday)};
}

class Hodiny : public testing::Test {
protected:
    void TearDown() override { platform::NastavHodiny({}); }
};

} // namespace

TEST_F(Hodiny, PouzijeNastaveneHodiny)
{
    platform::NastavHodiny([] { return platform::TDatumCas(2024y / December / 31d, 23, 59, 58); });
    const platform::TDatumCas t = platform::Ted();
    EXPECT_EQ(t.Datum, 2024y / December / 31d);
    EXPECT_EQ(t.Hodina, 23);
    EXPECT_EQ(t.Minuta, 59);
    EXPECT_EQ(t.Sekunda, 58);
    EXPECT_EQ(platform::Dnes(), 2024y / December / 31d);
}

TEST_F(Hodiny, PrazdneHodinyVratiMistniCas)
{
    // A fixed clock is installed first, so the empty one must replace it rather than leave 2001 in
    // place.
    platform::NastavHodiny([] { return platform::TDatumCas(2001y / January / 1d); });
    platform::NastavHodiny({});
    // The day may turn between the readings; the result must be one of them.
    const year_month_day pred = MistniDatum();
    const year_month_day dnes = platform::Dnes();
    const year_month_day po = MistniDatum();
    EXPECT_TRUE(dnes == pred || dnes == po);
}
