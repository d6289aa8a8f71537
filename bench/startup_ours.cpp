// Our window through the same start-up harness as the bare one, started by
// the program's own start-up routine.

#include "app/program.h"
#include "bench/first_paint.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv, bench::watchFirstPaint); }
