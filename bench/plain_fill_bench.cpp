// The floor of every drawing figure: the whole client area filled with one
// colour through QPainter, as cheap as a paint of the window can be.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "bench/drawing_surface.h"

namespace {

void PlainFill(benchmark::State& state) {
    QImage image = bench::clientImage();
    const QColor darkRed(64, 0, 0);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), darkRed);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainFill);

}  // namespace
