/*
 * Checks what a pointer move over a cell does to the form: it recolours the twenty headers and
 * places the marker frame, leaving cells, equation and selection alone. Tests start from a fresh
 * startForm1() and drive it through move and click from the fixture; one calls a row binding
 * directly. expectTracking holds the complete state expected after a move, so other tests can
 * reuse it whatever went before. The last test covers the subtraction helper by itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "grid/run_time_error.h"
#include "grid_fixture.h"

using namespace testing_grid;
using grid::colour::buttonFace;
using grid::colour::green;
using grid::colour::lightGreen;
using grid::colour::yellow;

namespace {

// After a move over (row, column): that column header yellow, that row header
// green, the other 18 button face, numbers kept, and the frame 60 twips left
// of and above the cell.
void expectTracking(const Form1& form, int row, int column) {
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(columnHeader(form, i).BackColor, i == column ? yellow : buttonFace) << "column header " << i;
        EXPECT_EQ(rowHeader(form, i).BackColor, i == row ? green : buttonFace) << "row header " << i;
        EXPECT_EQ(columnHeader(form, i).Caption, std::to_string(i));
        EXPECT_EQ(rowHeader(form, i).Caption, std::to_string(i));
    }
    // These are the cell's own Left and Top less 60: for (3, 7) they give 4380 and 1860. The size
    // must stay as stored.
    EXPECT_EQ(form.Shape1().Left, 780 + 600 * (column - 1));
    EXPECT_EQ(form.Shape1().Top, 660 + 600 * (row - 1));
    EXPECT_EQ(form.Shape1().Width, 615);
    EXPECT_EQ(form.Shape1().Height, 585);
}

}  // namespace

TEST(CellMouseMove, FirstMoveTurnsEveryOtherHeaderFromLightGreenForGood) {
    Form1 form = resources::startForm1();
    // The starting colour is asserted so that a later button face is known to come from the move.
    for (int i = 1; i <= 10; ++i) ASSERT_EQ(columnHeader(form, i).BackColor, lightGreen);
    move(form, 4, 1);
    expectTracking(form, 4, 1);
    EXPECT_EQ(form.Shape1().Left, 780);
    EXPECT_EQ(form.Shape1().Top, 2460) << "raised 15 twips from the stored 2475";
}

TEST(CellMouseMove, EveryCellPutsTheFrameSixtyTwipsAboveAndLeft) {
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            // A new form for each of the 100 cells keeps an earlier move from hiding one that had
            // no effect.
            Form1 form = resources::startForm1();
            move(form, row, column);
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            expectTracking(form, row, column);
        }
    }
}

TEST(CellMouseMove, FollowsThePointerFromCellToCell) {
    struct Case { int fromRow, fromColumn, toRow, toColumn, left, top; };
    // The cases change the column alone, the row alone, and then both in each direction. The
    // literal places check the formula in expectTracking independently: 780 + 600 * 7 = 4980 for
    // column 8.
    for (const Case c : {Case{3, 7, 3, 8, 4980, 1860}, Case{3, 7, 9, 7, 4380, 5460}, Case{1, 1, 10, 10, 6180, 6060},
                         Case{10, 10, 1, 1, 780, 660}}) {
        Form1 form = resources::startForm1();
        move(form, c.fromRow, c.fromColumn);
        move(form, c.toRow, c.toColumn);
        expectTracking(form, c.toRow, c.toColumn);
        EXPECT_EQ(form.Shape1().Left, c.left);
        EXPECT_EQ(form.Shape1().Top, c.top);
    }
}

TEST(CellMouseMove, ManyMovesInOneCellEqualOne) {
    Form1 once = resources::startForm1();
    move(once, 6, 4);
    Form1 many = resources::startForm1();
    for (int i = 0; i < 50; ++i) move(many, 6, 4);
    EXPECT_EQ(many.labels(), once.labels());
    EXPECT_EQ(many.Shape1(), once.Shape1());
}

TEST(CellMouseMove, ButtonShiftAndPositionChangeNothing) {
    Form1 plain = resources::startForm1();
    move(plain, 2, 5);
    Form1 other = resources::startForm1();
    // Bindings are indexed from zero, so element 1 serves row 2, while the column 5 is passed as
    // it is. The Y of -3 even lies outside the cell, and the result must still match the plain
    // move.
    grid::kRowBindings[1].MouseMove(other, 5, 1, 7, 479.0f, -3.0f);
    EXPECT_EQ(other.labels(), plain.labels());
    EXPECT_EQ(other.Shape1(), plain.Shape1());
}

TEST(CellMouseMove, ClickAndMoveChangeDisjointPartsSoTheirOrderDoesNotMatter) {
    Form1 moveFirst = resources::startForm1();
    move(moveFirst, 7, 3);
    click(moveFirst, 2, 8);
    Form1 clickFirst = resources::startForm1();
    click(clickFirst, 2, 8);
    move(clickFirst, 7, 3);
    EXPECT_EQ(moveFirst.labels(), clickFirst.labels());
    EXPECT_EQ(moveFirst.Shape1(), clickFirst.Shape1());
    EXPECT_EQ(moveFirst.SelectedRow(), clickFirst.SelectedRow());

    Form1 form = resources::startForm1();
    click(form, 5, 5);
    // Taken after the click and before the move, so the comparisons below show what the move alone
    // did.
    const Form1 afterClick = form;
    move(form, 9, 1);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(cell(form, r, c), cell(afterClick, r, c));
    }
    EXPECT_EQ(form.Label5(), afterClick.Label5());
    EXPECT_EQ(form.SelectedColumn(), afterClick.SelectedColumn());
}

TEST(CellMouseMove, WritesHeadersThenTheFrame) {
    Form1 form = resources::startForm1();
    WriteLog log;
    log.attach(form);
    move(form, 3, 7);
    // The count is asserted before entries 20 to 23 are read. Twenty writes come before the two
    // that light the headers, and the frame follows with Left before Top; Shape1 belongs to no
    // array, so its index is empty.
    ASSERT_EQ(log.writes.size(), 24u);
    EXPECT_EQ(log.writes[20], (grid::Write{"sf1", 7, grid::Property::BackColor, "0x0000FFFF"}));
    EXPECT_EQ(log.writes[21], (grid::Write{"sf2", 3, grid::Property::BackColor, "0x0000FF00"}));
    EXPECT_EQ(log.writes[22], (grid::Write{"Shape1", std::nullopt, grid::Property::Left, "4380"}));
    EXPECT_EQ(log.writes[23], (grid::Write{"Shape1", std::nullopt, grid::Property::Top, "1860"}));
}

TEST(MarkerOffset, SubtractsSixtyExactlyAndRaisesOnAnInvalidOperation) {
    EXPECT_EQ(grid::subtractMarkerOffset(840.0f), 780.0f);
    EXPECT_EQ(grid::subtractMarkerOffset(6120.0f), 6060.0f);
    // Arithmetic on a signaling NaN raises the floating-point invalid operation condition, which a
    // quiet NaN would not; the helper has to turn it into a RunTimeError.
    EXPECT_THROW(grid::subtractMarkerOffset(std::numeric_limits<float>::signaling_NaN()), grid::RunTimeError);
}
