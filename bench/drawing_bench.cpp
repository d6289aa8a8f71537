// The drawing of the record into an image of the client area, whole and in
// the parts that the window repaints after a handler call, and the way from
// an injected pointer event to the painted pixels in a shown window.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <array>
#include <cstdint>

#include "bench/drawing_surface.h"
#include "grid/form1.h"
#include "grid/handlers.h"
#include "resources/layout.h"
#include "ui/draw_form.h"
#include "ui/geometry.h"
#include "ui/grid_widget.h"
#include "ui/repaint_tracker.h"

namespace {

struct Cell {
    int row;
    int column;
};

void move(grid::Form1& form, Cell cell) {
    grid::kRowBindings[static_cast<std::size_t>(cell.row - 1)].MouseMove(form, static_cast<std::int16_t>(cell.column), 0,
                                                                         0, 0, 0);
}

void click(grid::Form1& form, Cell cell) {
    grid::kRowBindings[static_cast<std::size_t>(cell.row - 1)].Click(form, static_cast<std::int16_t>(cell.column));
}

using Handler = void (*)(grid::Form1&, Cell);

// Two cells that the pointer takes turns on, so that every event changes
// something. The moves cross between neighbouring rows and columns; the
// clicks go to the last cell and to the middle one, each after the pointer
// has arrived there.
constexpr std::array<Cell, 2> kMoveCells = {Cell{4, 1}, Cell{5, 2}};
constexpr std::array<Cell, 2> kClickCells = {Cell{10, 10}, Cell{5, 5}};

// A record and the region that the window repaints once a handler call has
// brought it there.
struct Repaint {
    grid::Form1 form;
    QRegion region;
};

// The record after `handler` on each of `cells` in turn, with the region
// that the changes of that one call ask to be repainted. `arrival`, when
// given, runs on the cell first, and its changes are repainted on their own.
std::array<Repaint, 2> alternatingRepaints(Handler handler, const std::array<Cell, 2>& cells, Handler arrival) {
    grid::Form1 form = resources::startForm1();
    for (const Cell& cell : cells) {
        move(form, cell);
        handler(form, cell);
    }
    ui::RepaintTracker tracker(form);
    std::array<Repaint, 2> repaints = {Repaint{form, {}}, Repaint{form, {}}};
    for (std::size_t turn = 0; turn < cells.size(); ++turn) {
        if (arrival) {
            arrival(form, cells[turn]);
            tracker.takeChanges(form);
        }
        handler(form, cells[turn]);
        repaints[turn] = Repaint{form, tracker.takeChanges(form)};
    }
    return repaints;
}

void paint(QImage& image, const grid::Form1& form, const QRegion& region) {
    QPainter painter(&image);
    ui::drawForm(painter, form, region);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
}

void FullRepaint(benchmark::State& state, Handler handler, Cell cell) {
    grid::Form1 form = resources::startForm1();
    if (handler) {
        move(form, cell);
        handler(form, cell);
    }
    QImage image = bench::clientImage();
    const QRegion whole(image.rect());
    for (auto _ : state) paint(image, form, whole);
}
BENCHMARK_CAPTURE(FullRepaint, start, nullptr, Cell{});
BENCHMARK_CAPTURE(FullRepaint, product_10_10, click, Cell{10, 10});

void PartialRepaint(benchmark::State& state, Handler handler, std::array<Cell, 2> cells, Handler arrival) {
    const std::array<Repaint, 2> repaints = alternatingRepaints(handler, cells, arrival);
    QImage image = bench::clientImage();
    std::size_t next = 0;
    for (auto _ : state) {
        paint(image, repaints[next].form, repaints[next].region);
        next ^= 1;
    }
}
BENCHMARK_CAPTURE(PartialRepaint, after_move, move, kMoveCells, nullptr);
BENCHMARK_CAPTURE(PartialRepaint, after_click, click, kClickCells, move);

// Counts the paint events that reach the widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }

    int paints = 0;
};

using Injection = void (*)(QWindow*, QPoint);

// QTest hands the events to Qt through QWindowSystemInterface, where a
// platform plugin hands over real input, so they travel the whole way to the
// widget's handlers: the application's pointer bookkeeping, the window's
// dispatch and the widget's event handlers. Sending a QMouseEvent to the
// widget would skip all but the last.
void injectMove(QWindow* window, QPoint point) { QTest::mouseMove(window, point); }
void injectClick(QWindow* window, QPoint point) { QTest::mouseClick(window, Qt::LeftButton, {}, point); }

// Our window shown on the platform, taking events until their repaint has
// been painted into its backing store.
class ShownWindow {
public:
    ShownWindow() : form_(resources::startForm1()), widget_(form_) {
        widget_.show();
        exposed_ = QTest::qWaitForWindowExposed(&widget_);
        widget_.installEventFilter(&counter_);
    }
    ~ShownWindow() { widget_.removeEventFilter(&counter_); }

    bool exposed() const { return exposed_; }

    // Qt drops a move to where the pointer already is, and an earlier window
    // may have left it over a cell: start from a place off the grid.
    void parkPointer() {
        QTest::mouseMove(widget_.windowHandle(), kOffTheGrid);
        QCoreApplication::processEvents();
    }

    void deliver(Injection inject, Cell cell) {
        const int before = counter_.paints;
        inject(widget_.windowHandle(), centreOf(cell));
        while (counter_.paints == before) QCoreApplication::processEvents();
    }

private:
    static constexpr QPoint kOffTheGrid{460, 485};

    QPoint centreOf(Cell cell) const {
        const grid::Label& label = form_.element(grid::rowArray(cell.row), static_cast<std::int16_t>(cell.column));
        return ui::pixelRect(label).center();
    }

    grid::Form1 form_;
    ui::GridWidget widget_;
    PaintCounter counter_;
    bool exposed_ = false;
};

// One event per iteration, from its injection until the requested repaint
// has been painted. `arrival`, when given, brings the pointer to the cell
// first, outside the measured time.
void EventToPixels(benchmark::State& state, Injection inject, std::array<Cell, 2> cells, Injection arrival) {
    ShownWindow window;
    if (!window.exposed()) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    // The pointer enters the window and visits both cells beforehand.
    window.parkPointer();
    for (const Cell& cell : cells) {
        window.deliver(injectMove, cell);
        if (inject != injectMove) window.deliver(inject, cell);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        if (arrival) {
            state.PauseTiming();
            window.deliver(arrival, cells[next]);
            state.ResumeTiming();
        }
        window.deliver(inject, cells[next]);
        next ^= 1;
    }
}
BENCHMARK_CAPTURE(EventToPixels, move, injectMove, kMoveCells, nullptr);
BENCHMARK_CAPTURE(EventToPixels, click, injectClick, kClickCells, injectMove);

}  // namespace
