#pragma once

// Start-up harness: ends the program right after the first paint of its
// window, printing
//
//     first_paint_us <wall time from launch to the end of the first paint>
//
// Launch is the moment given in BENCH_LAUNCHED_AT_US (microseconds of the
// system clock, as bash's EPOCHREALTIME without its point) when whoever
// starts the program sets it, so that loading the program counts too;
// otherwise it is the moment the program was loaded.

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

namespace bench {

// Watches the application's widgets for their first paint; when none comes
// within a few seconds, ends the event loop with status 2.
void watchFirstPaint(QApplication& application);

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Creates the application and one window, shows the window and runs until
// its first paint. Returns the exit status: 0 after the first paint, 2 when
// none came.
int runToFirstPaint(int argc, char** argv, const WindowFactory& makeWindow);

}  // namespace bench
