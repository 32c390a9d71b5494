#pragma once
// The program's one clock: "today" and "now" come from here so that tests can set them.

#include "format.h"

#include <functional>

namespace platform {

// The current local date and time.
TDatumCas Ted();

// Today's local date.
std::chrono::year_month_day Dnes();

// Replaces the system clock; an empty function restores it.
void NastavHodiny(std::function<TDatumCas()> hodiny);

} // namespace platform
