/*
 * Breaks the grid on purpose and pins the state that an error leaves behind. Three tests start
 * from a form that lacks one array element, one clicks a column the grid does not have, and the
 * last takes a label out of the layout. The fixture's move and click call the bound row handlers
 * directly, so a RunTimeError reaches the test. Writes made before the error stay, and an attached
 * WriteLog shows how far a handler got.
 */
#include <gtest/gtest.h>

#include "grid/run_time_error.h"
#include "grid_fixture.h"
#include "lacking_layout.h"

using namespace testing_grid;
using grid::colour::buttonFace;
using grid::colour::green;
using grid::colour::lightGreen;
using grid::colour::yellow;

using testing_layout::startFormLacking;

// The reset goes by header pairs: six full pairs give 12 writes, then sf1 7 is missing. Row header
// 7 would have come next, so it is still light green.
TEST(Failure, AMissingHeaderEndsTheMoveMidResetAndKeepsEarlierWrites) {
    Form1 form = startFormLacking("sf1", 7);
    WriteLog log;
    log.attach(form);
    EXPECT_THROW(move(form, 2, 2), grid::RunTimeError);
    EXPECT_EQ(log.writes.size(), 12u) << "sf1 1, sf2 1, ..., sf1 6, sf2 6";
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(columnHeader(form, i).BackColor, buttonFace);
        EXPECT_EQ(rowHeader(form, i).BackColor, buttonFace);
    }
    EXPECT_EQ(rowHeader(form, 7).BackColor, lightGreen);
    EXPECT_EQ(columnHeader(form, 2).BackColor, buttonFace) << "the lighting never ran";
    EXPECT_EQ(form.Shape1().Top, 2475);
}

TEST(Failure, AMissingCellEndsTheMoveBeforeTheFrameMoves) {
    Form1 form = startFormLacking("w3", 7);
    EXPECT_THROW(move(form, 3, 7), grid::RunTimeError);
    EXPECT_EQ(columnHeader(form, 7).BackColor, yellow);
    EXPECT_EQ(rowHeader(form, 3).BackColor, green);
    EXPECT_EQ(form.Shape1().Left, 780);
    EXPECT_EQ(form.Shape1().Top, 2475);
    move(form, 3, 8);  // the next event is handled normally
    EXPECT_EQ(form.Shape1().Left, 4980);
}

TEST(Failure, AMissingCellEndsTheClickInsideTheClearAndNothingIsUndone) {
    Form1 form = startFormLacking("w5", 3);
    move(form, 1, 1);
    // Attached after the move, which keeps the move's writes out of the count of 2 + 2 * 24 = 50.
    WriteLog log;
    log.attach(form);
    EXPECT_THROW(click(form, 6, 4), grid::RunTimeError);
    // The selection, then columns 1 and 2 and rows 1..4 of column 3, two writes a cell.
    EXPECT_EQ(log.writes.size(), 2u + 2u * (20u + 4u));
    EXPECT_EQ(form.SelectedRow(), grid::SelectionValue(6));
    EXPECT_EQ(form.SelectedColumn(), grid::SelectionValue(4));
    EXPECT_FALSE(form.Label2().Visible);
    EXPECT_EQ(form.Label2().Caption, " ");
}

TEST(Failure, AColumnBeyondTheGridRaisesAtItsFirstCaption) {
    Form1 form = resources::startForm1();
    EXPECT_THROW(click(form, 2, 11), grid::RunTimeError);
    // Pass 1 paints cell (1, 1) and then fails to find cell (1, 11).
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(cell(form, r, c).BackColor, r == 1 && c == 1 ? grid::colour::red : buttonFace);
        }
    }
    EXPECT_FALSE(form.Label5().Visible);
}

TEST(Failure, ALayoutWithoutANamedElementIsRejected) {
    std::vector<resources::LayoutEntry> layout = resources::layoutTable();
    // get_if gives null for an entry that is not a label, so those entries stay.
    std::erase_if(layout, [](const resources::LayoutEntry& entry) {
        const auto* label = std::get_if<resources::LabelEntry>(&entry);
        return label && label->name == "Label3";
    });
    EXPECT_THROW(resources::buildForm1(layout, resources::formValues()), std::invalid_argument);
}
