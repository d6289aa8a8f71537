// The reference for start-up time and memory: an empty Qt window of the
// program's client size with nothing of the program in it.

#include <QWidget>
#include <memory>

#include "bench/client_area.h"
#include "bench/first_paint.h"

int main(int argc, char** argv) {
    return bench::runToFirstPaint(argc, argv, [] {
        auto window = std::make_unique<QWidget>();
        window->resize(bench::clientSize());
        return window;
    });
}
