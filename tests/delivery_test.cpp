// Pointer input reaches the handlers of the cell under the pointer, and
// only those; everything else runs nothing.

#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/lacking_layout.h"
#include "tests/window_fixture.h"
#include "ui/hit_test.h"

namespace testing_ui {
namespace {

struct HitCase {
    QPointF point;
    std::optional<ui::CellAddress> cell;
};

TEST(CellAt, FindsTheCellWhoseRectangleHoldsThePoint) {
    const grid::Form1 form = resources::startForm1();
    using ui::CellAddress;
    const std::vector<HitCase> cases = {
        {{56, 48}, CellAddress{1, 1}},         // outermost top-left pixel
        {{87.9, 79.9}, CellAddress{1, 1}},     // last fraction of the bottom-right pixel
        {{88, 60}, std::nullopt},              // gap to the right
        {{60, 80}, std::nullopt},              // gap below
        {{55.5, 60}, std::nullopt},            // half a pixel left of the cell
        {{447, 439}, CellAddress{10, 10}},
        {{312, 140}, CellAddress{3, 7}},
        {{52, 180}, std::nullopt},             // the marker frame's outline
        {{70, 20}, std::nullopt},              // column header 1
        {{30, 100}, std::nullopt},             // row header 2
        {{30, 20}, std::nullopt},              // corner cell
        {{130, 470}, std::nullopt},            // equation row
        {{460, 480}, std::nullopt},            // background
        {{-3, 60}, std::nullopt},
        {{600, 60}, std::nullopt},
    };
    for (const HitCase& hit : cases) {
        EXPECT_EQ(ui::cellAt(form, hit.point), hit.cell) << hit.point.x() << "," << hit.point.y();
    }
}

using DeliveryTest = WindowTest;

TEST_F(DeliveryTest, AMoveRunsTheRowHandlerOfTheCellUnderThePointer) {
    for (const QPoint& point : {cellRect(3, 7).topLeft(), cellRect(10, 1).bottomRight(), centreOf(1, 10)}) {
        const std::optional<ui::CellAddress> cell = ui::cellAt(form, point);
        ASSERT_TRUE(cell);
        moveTo(point);
        grid::Form1 expected = resources::startForm1();
        move(expected, cell->row, cell->column);
        EXPECT_TRUE(sameRecord(form, expected)) << cell->row << "," << cell->column;
    }
}

TEST_F(DeliveryTest, AClickRunsTheRowHandlerOfTheClickedCell) {
    moveAndClick(4, 9);
    grid::Form1 expected = resources::startForm1();
    move(expected, 4, 9);
    click(expected, 4, 9);
    EXPECT_TRUE(sameRecord(form, expected));
    EXPECT_EQ(form.SelectedRow(), 4);
    EXPECT_EQ(form.SelectedColumn(), 9);
}

TEST_F(DeliveryTest, ADoubleClickLeavesTheStateOfOneClick) {
    moveTo(centreOf(3, 7));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, centreOf(3, 7));
    grid::Form1 expected = resources::startForm1();
    move(expected, 3, 7);
    click(expected, 3, 7);
    EXPECT_TRUE(sameRecord(form, expected));
}

TEST_F(DeliveryTest, PressAndReleaseOnDifferentCellsOrWithTheRightButtonClickNothing) {
    QTest::mousePress(window(), Qt::LeftButton, {}, centreOf(2, 2));
    // While the button is held, moves go to the cell under the pointer.
    QTest::mouseMove(window(), centreOf(5, 5));
    grid::Form1 expected = resources::startForm1();
    move(expected, 2, 2);
    move(expected, 5, 5);
    EXPECT_TRUE(sameRecord(form, expected));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, centreOf(5, 5));
    QTest::mouseClick(window(), Qt::RightButton, {}, centreOf(5, 5));
    EXPECT_TRUE(sameRecord(form, expected));
    EXPECT_FALSE(form.SelectedRow());
    EXPECT_FALSE(form.Label2().Visible);
}

// After a move and a click on (3, 7), the pointer at each of these places
// leaves record and picture as they were, whether it moves or clicks.
TEST_F(DeliveryTest, PlacesThatAreNoCellRunNothing) {
    moveAndClick(3, 7);
    const std::vector<QPoint> places = {
        {88, 140},   // gap between (3, 1) and (3, 2)
        {292, 140},  // the marker frame's outline
        {312, 20},   // column header 7
        {30, 140},   // row header 3
        {30, 20},    // corner cell
        {130, 470},  // Label5 of the equation row
        {296, 463},  // the multiplication sign
        {460, 480},  // background
        {-5, 200},   // outside the window
        {200, 600},
    };
    grid::Form1 expected = resources::startForm1();
    move(expected, 3, 7);
    click(expected, 3, 7);
    const QImage before = picture();
    for (const QPoint& place : places) {
        moveTo(place);
        clickAt(place);
        EXPECT_TRUE(sameRecord(form, expected)) << place.x() << "," << place.y();
        EXPECT_EQ(picture(), before) << place.x() << "," << place.y();
    }
}

TEST_F(DeliveryTest, KeysRunNothing) {
    moveTo(centreOf(2, 2));
    const grid::Form1 before = form;
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right}) {
        QTest::keyClick(window(), key);
    }
    EXPECT_TRUE(sameRecord(form, before));
}

TEST_F(DeliveryTest, ShowingAndResizingRunNothing) {
    const grid::Form1 start = resources::startForm1();
    widget.resize(300, 200);
    widget.hide();
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    (void)picture();
    EXPECT_TRUE(sameRecord(form, start));
}

TEST_F(DeliveryTest, RestingOnTheCornerCellShowsItsTooltipAndChangesNothing) {
    const grid::Form1 before = form;
    const QPoint corner(32, 24);
    QHelpEvent rest(QEvent::ToolTip, corner, widget.mapToGlobal(corner));
    QCoreApplication::sendEvent(&widget, &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), form.Label1().ToolTipText);
    EXPECT_TRUE(sameRecord(form, before));

    const QPoint cell = centreOf(1, 1);
    QHelpEvent elsewhere(QEvent::ToolTip, cell, widget.mapToGlobal(cell));
    QCoreApplication::sendEvent(&widget, &elsewhere);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    EXPECT_TRUE(sameRecord(form, before));
}

// A record whose column header 7 is missing: every move fails in
// ClearHeaders, after it has cleared the headers of columns and rows 1 to 6.
class FailureTest : public WindowTest {
protected:
    FailureTest() : WindowTest(testing_layout::startFormLacking("sf1", 7)) {}
};

TEST_F(FailureTest, AFailingHandlerIsReportedAndTheWindowCarriesOn) {
    testing::internal::CaptureStderr();
    moveTo(centreOf(3, 7));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("CellMouseMove of row 3, Index 7 failed: "), std::string::npos) << report;
    EXPECT_NE(report.find("sf1"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;

    // What the handler wrote before it failed shows.
    const QImage failed = picture();
    EXPECT_EQ(colourAt(failed, columnHeaderRect(6).topLeft() + QPoint(2, 2)), buttonFace());
    EXPECT_EQ(colourAt(failed, rowHeaderRect(6).topLeft() + QPoint(2, 2)), buttonFace());
    EXPECT_EQ(colourAt(failed, rowHeaderRect(7).topLeft() + QPoint(2, 2)), lightGreen());

    // The next calls run as usual.
    testing::internal::CaptureStderr();
    moveAndClick(2, 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CellMouseMove of row 2, Index 2"), std::string::npos);
    const QImage image = picture();
    EXPECT_EQ(colourAt(image, cellRect(2, 2).topLeft() + QPoint(1, 1)), red());
    EXPECT_TRUE(anyPixel(image, QRect(99, 450, 65, 40), white()));
}

}  // namespace
}  // namespace testing_ui
