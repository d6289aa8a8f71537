#pragma once

// Start-up harness: creates the application and one window, shows the
// window and ends the program right after its first paint, printing
//
//     first_paint_us <wall time from launch to the end of the first paint>
//
// Launch is the moment given in BENCH_LAUNCHED_AT_US (microseconds of the
// system clock, as bash's EPOCHREALTIME without its point) when whoever
// starts the program sets it, so that loading the program counts too;
// otherwise it is the moment the harness is entered.

#include <QWidget>
#include <functional>
#include <memory>

namespace bench {

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Returns the exit status: 0 after the first paint, 2 when none came.
int runToFirstPaint(int argc, char** argv, const WindowFactory& makeWindow);

}  // namespace bench
