/*
 * Serves the local date and time from a clock function that tests install with NastavHodiny, or
 * from the system clock when none is set; the function lives in a function-local static, and Dnes
 * takes only the date part of Ted.
 */
#include "hodiny.h"

#include <ctime>
#include <utility>

namespace platform {

namespace {

// The clock a test installed; empty means the system clock.
std::function<TDatumCas()> &NastaveneHodiny()
{
    static std::function<TDatumCas()> hodiny;
    return hodiny;
}

TDatumCas SystemovyCas()
{
    const std::time_t ted = std::time(nullptr);
    std::tm tm{};
    localtime_r(&ted, &tm);
    // std::tm counts years from 1900 and months from 0, so a tm_year of 126 with tm_mon 4 becomes
    // May of year 2026.
    return TDatumCas(std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                                 std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                                 std::chrono::day{static_cast<unsigned>(tm.tm_mday)}},
                     tm.tm_hour, tm.tm_min, tm.tm_sec);
}

} // namespace

TDatumCas Ted()
{
    const auto &hodiny = NastaveneHodiny();
    return hodiny ? hodiny() : SystemovyCas();
}

std::chrono::year_month_day Dnes()
{
    return Ted().Datum;
}

void NastavHodiny(std::function<TDatumCas()> hodiny)
{
    NastaveneHodiny() = std::move(hodiny);
}

} // namespace platform
