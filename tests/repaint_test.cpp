// After a handler call the window repaints what the call changed, and no
// more.

#include <QObject>
#include <QPaintEvent>
#include <vector>

#include "tests/window_fixture.h"

namespace testing_ui {
namespace {

// Collects the regions of the paint events the widget receives.
class PaintedRegions : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class RepaintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        (void)picture();
        widget.installEventFilter(&regions);
    }

    // The region repainted for what happens in `step`.
    template <typename Step>
    QRegion repaintedBy(Step step) {
        (void)picture();
        regions.painted = QRegion();
        step();
        (void)picture();
        return regions.painted;
    }

    PaintedRegions regions;
};

const QRect kLabel2(231, 450, 41, 40);
const QRect kLabel3(322, 450, 42, 40);
const QRect kLabel4(161, 449, 65, 33);
const QRect kLabel5(99, 450, 65, 40);

TEST_F(RepaintTest, AMoveRepaintsTheHeadersItLitAndUnlitAndTheFrameAtBothPlaces) {
    moveTo(centreOf(3, 7));
    const QRegion repainted = repaintedBy([&] { moveTo(centreOf(5, 2)); });
    QRegion expected;
    for (const QRect& rect : {columnHeaderRect(7), columnHeaderRect(2), rowHeaderRect(3), rowHeaderRect(5),
                              frameRect(3, 7), frameRect(5, 2)}) {
        expected += rect;
    }
    EXPECT_EQ(repainted, expected);
}

TEST_F(RepaintTest, AMoveWithinTheSameCellRepaintsNothing) {
    moveTo(centreOf(5, 2));
    EXPECT_TRUE(repaintedBy([&] { moveTo(centreOf(5, 2) + QPoint(3, 3)); }).isEmpty());
}

TEST_F(RepaintTest, AClickRepaintsTheCellsAndEquationElementsItChanged) {
    moveTo(centreOf(3, 7));
    QRegion block;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 7; ++column) block += cellRect(row, column);
    }
    // The first click paints the block and shows the whole equation row.
    QRegion expected = block;
    for (const QRect& rect : {kLabel2, kLabel3, kLabel4, kLabel5}) expected += rect;
    const QRegion first = repaintedBy([&] { clickAt(centreOf(3, 7)); });
    EXPECT_EQ(first & expected, expected);
    // Beyond the labels only the two strokes, between Label2 and Label3.
    const QRegion strokes = first - expected;
    EXPECT_TRUE(strokes.contains(QRect(292, 455, 9, 18)));
    EXPECT_TRUE(QRegion(QRect(272, 445, 50, 36)).contains(strokes.boundingRect()));

    // The next click on (2, 2) changes every cell of the old block except
    // (1, 1) and (2, 1), which stay red and empty, and the three numbers.
    moveTo(centreOf(2, 2));
    expected = block - cellRect(1, 1) - cellRect(2, 1);
    for (const QRect& rect : {kLabel2, kLabel3, kLabel5}) expected += rect;
    EXPECT_EQ(repaintedBy([&] { clickAt(centreOf(2, 2)); }), expected);
}

}  // namespace
}  // namespace testing_ui
