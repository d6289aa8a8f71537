// Runs the drawing benchmarks inside a Qt application on the offscreen
// platform, so that no display is needed and every run draws alike.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "bench/client_area.h"
#include "bench/drawing_surface.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Widgets, for the benchmarks that drive a shown window.
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    benchmark::AddCustomContext("qt_platform", QApplication::platformName().toStdString());
    const QSize client = bench::clientSize();
    benchmark::AddCustomContext("client_size", std::to_string(client.width()) + "x" + std::to_string(client.height()));
    benchmark::AddCustomContext("image_format", bench::formatName(bench::backingStoreFormat()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
