// The program's entry: shows the window and returns the status of its run,
// 0 once the window has been closed.

#include "app/program.h"

int main(int argc, char* argv[]) { return app::runProgram(argc, argv); }
