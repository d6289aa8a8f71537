// A long seeded stream of random pointer input delivered to the real window,
// checked after every event against a model of what the record must hold.
// The model knows only two things: the last cell a move was delivered over
// and the last cell clicked. Set GRID_STREAM_SEED to replay a stream and
// GRID_STREAM_EVENTS to change its length.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <QScopeGuard>

#include "ui/geometry.h"
#include "tests/window_fixture.h"

using namespace testing_ui;

namespace {

struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
};

// Cells are 32-pixel squares on a 40-pixel pitch from (56, 48).
std::optional<Cell> modelCellAt(QPoint point) {
    const int x = point.x() - 56;
    const int y = point.y() - 48;
    if (x < 0 || y < 0 || x % 40 >= 32 || y % 40 >= 32) return std::nullopt;
    const int column = x / 40 + 1;
    const int row = y / 40 + 1;
    if (column > 10 || row > 10) return std::nullopt;
    return Cell{row, column};
}

struct Model {
    std::optional<Cell> lastMoved;
    std::optional<Cell> lastClicked;
    std::optional<Cell> pressed;  // where the left button went down, while it is held
    bool held = false;

    // Moves go to the cell under the pointer, held button or not. The
    // platform drops a move to where the pointer already is, and turns a
    // button event at a new place into a move there first; both come to
    // the same as one move before every pointer event.
    void move(QPoint point) {
        if (auto cell = modelCellAt(point)) lastMoved = cell;
    }
    // A double click's second press counts as a press.
    void press(QPoint point) {
        held = true;
        pressed = modelCellAt(point);
    }
    void release(QPoint point) {
        held = false;
        const auto cell = modelCellAt(point);
        if (cell && cell == pressed) lastClicked = cell;
        pressed.reset();
    }
};

enum class Action { move, press, release, doubleClick, key };

const char* nameOf(Action action) {
    constexpr const char* kNames[] = {"move", "press", "release", "double click", "key"};
    return kNames[static_cast<int>(action)];
}

std::string describe(const std::optional<Cell>& cell) {
    return cell ? "(" + std::to_string(cell->row) + "," + std::to_string(cell->column) + ")" : "none";
}

// The first difference between the record and what the model says, or "".
std::string divergence(const grid::Form1& form, const Model& model) {
    std::ostringstream out;
    auto check = [&](bool same, const std::string& what) {
        if (!same && out.tellp() == 0) out << what;
    };
    for (int i = 1; i <= 10; ++i) {
        const auto& column = form.element(grid::ControlArray::sf1, static_cast<std::int16_t>(i));
        const auto& row = form.element(grid::ControlArray::sf2, static_cast<std::int16_t>(i));
        const grid::ColourWord idle = model.lastMoved ? grid::colour::buttonFace : grid::colour::lightGreen;
        check(column.BackColor == (model.lastMoved && model.lastMoved->column == i ? grid::colour::yellow : idle),
              "column header " + std::to_string(i));
        check(row.BackColor == (model.lastMoved && model.lastMoved->row == i ? grid::colour::green : idle),
              "row header " + std::to_string(i));
    }
    const int frameLeft = model.lastMoved ? 780 + 600 * (model.lastMoved->column - 1) : 780;
    const int frameTop = model.lastMoved ? 660 + 600 * (model.lastMoved->row - 1) : 2475;
    check(form.Shape1().Left == frameLeft && form.Shape1().Top == frameTop, "marker frame");

    const int n = model.lastClicked ? model.lastClicked->row : 0;
    const int c = model.lastClicked ? model.lastClicked->column : 0;
    for (int r = 1; r <= 10 && out.tellp() == 0; ++r) {
        for (int col = 1; col <= 10; ++col) {
            const auto& label = form.element(grid::rowArray(r), static_cast<std::int16_t>(col));
            const bool inBlock = r <= n && col <= c;
            check(label.BackColor == (inBlock ? grid::colour::red : grid::colour::buttonFace),
                  "colour of cell " + std::to_string(r) + "," + std::to_string(col));
            check(label.Caption == (col == c && r <= n ? std::to_string(c * r) : std::string()),
                  "caption of cell " + std::to_string(r) + "," + std::to_string(col));
        }
    }
    const bool shown = model.lastClicked.has_value();
    check(form.Label2().Visible == shown && form.Label5().Visible == shown && form.Line2().Visible == shown,
          "equation row visibility");
    check(form.Label2().Caption == (shown ? std::to_string(n) : " "), "Label2");
    check(form.Label3().Caption == (shown ? std::to_string(c) : " "), "Label3");
    check(form.Label5().Caption == (shown ? std::to_string(n * c) : " "), "Label5");
    check(form.SelectedRow() == (shown ? grid::SelectionValue(static_cast<std::int16_t>(n)) : std::nullopt),
          "SelectedRow");
    check(form.SelectedColumn() == (shown ? grid::SelectionValue(static_cast<std::int16_t>(c)) : std::nullopt),
          "SelectedColumn");
    return out.str();
}

// The test framework warns of every event it sends outside the window; the
// stream sends many on purpose.
QtMessageHandler usualMessageHandler = nullptr;

void dropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("occurs outside target window"))) return;
    usualMessageHandler(type, context, text);
}

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toULong();
}

// Pointer positions, weighted towards the places where delivery can go wrong.
class PositionSource {
public:
    explicit PositionSource(std::mt19937& random) : random_(random) {}

    QPoint next(const grid::Form1& form) {
        switch (pick(0, 9)) {
            case 0: case 1: case 2: {  // inside a cell, outermost pixels included
                return QPoint(56 + 40 * pick(0, 9) + pick(0, 31), 48 + 40 * pick(0, 9) + pick(0, 31));
            }
            case 3: {  // on a cell's outermost ring or just outside it
                const QRect cell = cellRect(pick(1, 10), pick(1, 10));
                const int dx = std::array{-1, 0, 31, 32}[static_cast<std::size_t>(pick(0, 3))];
                const int dy = std::array{-1, 0, 31, 32}[static_cast<std::size_t>(pick(0, 3))];
                return QPoint(cell.left() + (pick(0, 1) ? dx : pick(0, 31)), cell.top() + (pick(0, 1) ? dy : pick(0, 31)));
            }
            case 4: {  // a gap between cells
                return QPoint(88 + 40 * pick(0, 9) + pick(0, 7), pick(0, 492));
            }
            case 5: {  // a header or the corner cell
                return pick(0, 1) ? QPoint(pick(16, 47), pick(8, 447)) : QPoint(pick(16, 447), pick(8, 39));
            }
            case 6: {  // the equation row and the margins around it
                return QPoint(pick(0, 467), pick(440, 492));
            }
            case 7: {  // the marker frame's outline where it stands now
                const QRect frame = ui::pixelRect(form.Shape1());
                return pick(0, 1) ? QPoint(pick(0, 1) ? frame.left() : frame.right(), pick(frame.top(), frame.bottom()))
                                  : QPoint(pick(frame.left(), frame.right()), pick(0, 1) ? frame.top() : frame.bottom());
            }
            case 8: {  // outside the client area, near or far, negative included
                return QPoint(pick(-100000, 100000), pick(0, 1) ? pick(-5000, -1) : pick(493, 100000));
            }
            default: {  // anywhere in the window
                return QPoint(pick(0, 467), pick(0, 492));
            }
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::mt19937& random_;
};

class EventStream : public WindowTest {
protected:
    // A window that opens on the record as the model's two events leave it.
    QImage pictureOfModel(const Model& model) {
        grid::Form1 fresh = resources::startForm1();
        if (model.lastMoved) move(fresh, model.lastMoved->row, model.lastMoved->column);
        if (model.lastClicked) click(fresh, model.lastClicked->row, model.lastClicked->column);
        ui::GridWidget other(fresh);
        other.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&other));
        QCoreApplication::processEvents();
        return other.screen()->grabWindow(other.winId()).toImage();
    }
};

}  // namespace

TEST_F(EventStream, RandomPointerInputNeverDivergesFromTheModel) {
    const unsigned long seed = environmentNumber("GRID_STREAM_SEED", 20261219);
    const unsigned long events = environmentNumber("GRID_STREAM_EVENTS", 100000);
    SCOPED_TRACE("GRID_STREAM_SEED=" + std::to_string(seed));
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    PositionSource positions(random);
    Model model;
    QPoint pointer(0, 0);
    usualMessageHandler = qInstallMessageHandler(dropOutsideWindowWarnings);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(usualMessageHandler); });

    for (unsigned long event = 0; event < events; ++event) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random);
        const Action action = roll < 60   ? Action::move
                              : roll < 90 ? (model.held ? Action::release : Action::press)
                              : roll < 97 ? (model.held ? Action::move : Action::doubleClick)
                                          : Action::key;
        pointer = positions.next(form);
        if (action != Action::key) model.move(pointer);
        switch (action) {
            case Action::move:
                QTest::mouseMove(window(), pointer);
                break;
            case Action::press:
                QTest::mousePress(window(), Qt::LeftButton, {}, pointer);
                model.press(pointer);
                break;
            case Action::release:
                QTest::mouseRelease(window(), Qt::LeftButton, {}, pointer);
                model.release(pointer);
                break;
            case Action::doubleClick:  // press, release, second press, release
                QTest::mouseDClick(window(), Qt::LeftButton, {}, pointer);
                for (int press = 0; press < 2; ++press) {
                    model.press(pointer);
                    model.release(pointer);
                }
                break;
            case Action::key:  // a key runs nothing
                QTest::keyClick(window(), Qt::Key_Space);
                break;
        }
        const std::string difference = divergence(form, model);
        if (!difference.empty()) {
            FAIL() << "event " << event << " (" << nameOf(action) << " at " << pointer.x() << "," << pointer.y()
                   << ") diverged at " << difference << "; model: moved " << describe(model.lastMoved)
                   << ", clicked " << describe(model.lastClicked);
        }
        if (event % 5000 == 4999 && !model.held) {
            ASSERT_EQ(picture(), pictureOfModel(model))
                << "picture after event " << event << "; moved " << describe(model.lastMoved) << ", clicked "
                << describe(model.lastClicked);
        }
    }
}
