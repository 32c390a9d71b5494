#pragma once
// Preparing a report or drawing its pages while the windows stay alive: the work runs on a
// thread of its own; once it takes longer than a moment, a modal progress window with Storno
// shows, and Storno, Esc or closing the window ask the work to stop through TPrubeh::Prerusit.

#include "report/sestava.h"

#include <functional>

class QWidget;

namespace report::qt {

class TLokalizace;

// Runs prace and returns once it has ended; an exception of prace passes on (stopped work
// raises EPrerusenaSestava).
void SPrubehem(const std::function<void(const TPrubeh &)> &prace, const TLokalizace &lokalizace,
               QWidget *rodic);

} // namespace report::qt
