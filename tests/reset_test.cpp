/*
 * Checks the two resets of the grid twice over: by the exact sequence of writes and by the state
 * left behind. The sequence tests attach a log to a fresh form before the call and compare the
 * entries by position. The state tests first bring the form into a coloured state through move and
 * click, keep a copy by value, and compare against it afterwards, so a change outside a reset's
 * reach shows up as a difference.
 */
#include <gtest/gtest.h>

#include "grid_fixture.h"

using namespace testing_grid;
using grid::Property;
using grid::colour::buttonFace;

TEST(ClearGrid, WritesAllHundredCellsColumnByColumnColourBeforeCaption) {
    Form1 form = resources::startForm1();
    WriteLog log;
    log.attach(form);
    grid::ClearGrid(form);

    // A fatal assertion, because the loop below indexes the log without checking bounds. Ten
    // columns of ten rows with two writes per cell make 200; column 2, row 1 therefore starts at
    // index 20.
    ASSERT_EQ(log.writes.size(), 200u);
    std::size_t at = 0;
    for (int column = 1; column <= 10; ++column) {
        for (int row = 1; row <= 10; ++row) {
            // The row picks the control array and the column is the index in it: row 3, column 7
            // is element 7 of "w3".
            const std::string array = "w" + std::to_string(row);
            EXPECT_EQ(log.writes[at++], (grid::Write{array, column, Property::BackColor, "0x8000000F"}));
            EXPECT_EQ(log.writes[at++], (grid::Write{array, column, Property::Caption, ""}));
        }
    }
}

TEST(ClearGrid, OnTheStartStateChangesNothing) {
    Form1 form = resources::startForm1();
    const Form1 start = form;
    grid::ClearGrid(form);
    EXPECT_EQ(form.labels(), start.labels());
}

TEST(ClearGrid, AfterTheFullBlockLeavesEveryCellClearedAndAllElseAsItWas) {
    Form1 form = resources::startForm1();
    // The click on the last cell fills all hundred cells, while the move colours the headers of
    // row 5 and column 5, so a reset that strayed into the headers would be noticed.
    move(form, 5, 5);
    click(form, 10, 10);
    const Form1 full = form;
    grid::ClearGrid(form);
    grid::ClearGrid(form);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(cell(form, r, c).BackColor, buttonFace);
            EXPECT_EQ(cell(form, r, c).Caption, "");
        }
        EXPECT_EQ(columnHeader(form, r), columnHeader(full, r));
        EXPECT_EQ(rowHeader(form, r), rowHeader(full, r));
    }
    EXPECT_EQ(form.Label1(), full.Label1());
    EXPECT_EQ(form.Label2(), full.Label2());
    EXPECT_EQ(form.Label3(), full.Label3());
    EXPECT_EQ(form.Label4(), full.Label4());
    EXPECT_EQ(form.Label5(), full.Label5());
    EXPECT_EQ(form.Line1(), full.Line1());
    EXPECT_EQ(form.Shape1(), full.Shape1());
    EXPECT_EQ(form.SelectedRow(), full.SelectedRow());
    EXPECT_EQ(form.SelectedColumn(), full.SelectedColumn());
}

TEST(ClearHeaders, WritesColumnThenRowHeaderOfEachNumber) {
    Form1 form = resources::startForm1();
    WriteLog log;
    log.attach(form);
    grid::ClearHeaders(form);

    ASSERT_EQ(log.writes.size(), 20u);
    for (int i = 1; i <= 10; ++i) {
        // Two writes per number: number 3 has its column header at index 4 and its row header at
        // 5.
        const auto at = static_cast<std::size_t>(2 * (i - 1));
        EXPECT_EQ(log.writes[at], (grid::Write{"sf1", i, Property::BackColor, "0x8000000F"}));
        EXPECT_EQ(log.writes[at + 1], (grid::Write{"sf2", i, Property::BackColor, "0x8000000F"}));
    }
}

TEST(ClearHeaders, TurnsEveryHeaderToButtonFaceKeepingNumbersAndTouchingNothingElse) {
    Form1 form = resources::startForm1();
    click(form, 4, 6);
    move(form, 2, 9);
    const Form1 before = form;
    grid::ClearHeaders(form);
    grid::ClearHeaders(form);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(columnHeader(form, i).BackColor, buttonFace);
        EXPECT_EQ(rowHeader(form, i).BackColor, buttonFace);
        EXPECT_EQ(columnHeader(form, i).Caption, std::to_string(i));
        EXPECT_EQ(rowHeader(form, i).Caption, std::to_string(i));
        // The block filled by the click at row 4, column 6 has to survive the header reset.
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(cell(form, i, c), cell(before, i, c));
    }
    EXPECT_EQ(form.Shape1(), before.Shape1());
    EXPECT_EQ(form.Label5(), before.Label5());
    EXPECT_EQ(form.Line2(), before.Line2());
    EXPECT_EQ(form.SelectedRow(), before.SelectedRow());
}
