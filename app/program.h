#pragma once

// The program's start-up and its run: the one routine that the program's
// entry and the start-up benchmark both run.

#include <QApplication>
#include <functional>

namespace app {

// Runs once the application and the window exist, right before the window
// is shown.
using BeforeShow = std::function<void(QApplication&)>;

// Builds the record from the stored layout, shows the window on it and runs
// the event loop. Returns its status: 0 once the window has been closed, 1
// if the window cannot be drawn on its screen. A start that fails before the
// window has been drawn ends the process with status 1 and one line on
// stderr (StartUpMessages). Reads no argument: Qt is given the program's
// name alone.
int runProgram(int argc, char* argv[], const BeforeShow& beforeShow = {});

}  // namespace app
