#include "bench/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

// The launch stamp comes from another process, so both ends read the
// system clock rather than a monotonic one.
using Clock = std::chrono::system_clock;

const Clock::time_point loaded = Clock::now();

constexpr std::chrono::seconds kPatience{10};

Clock::time_point launchTime() {
    bool valid = false;
    const qint64 microseconds = qEnvironmentVariable("BENCH_LAUNCHED_AT_US").toLongLong(&valid);
    return valid ? Clock::time_point(std::chrono::microseconds(microseconds)) : loaded;
}

// Watches every widget: a window whose children cover it fully may never
// receive a paint event of its own.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(Clock::time_point launched, QObject* parent) : QObject(parent), launched_(launched) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painting_) {
            painting_ = true;
            // Queued, so it runs once this paint and its flush have finished.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void finish() const {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - launched_);
        std::printf("first_paint_us %lld\n", static_cast<long long>(elapsed.count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    Clock::time_point launched_;
    bool painting_ = false;
};

}  // namespace

void watchFirstPaint(QApplication& application) {
    application.installEventFilter(new FirstPaintWatcher(launchTime(), &application));
    QTimer::singleShot(kPatience, &application, [] {
        std::fprintf(stderr, "no first paint within %lld s\n", static_cast<long long>(kPatience.count()));
        QCoreApplication::exit(2);
    });
}

int runToFirstPaint(int argc, char** argv, const WindowFactory& makeWindow) {
    QApplication application(argc, argv);
    watchFirstPaint(application);
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    return application.exec();
}

}  // namespace bench
