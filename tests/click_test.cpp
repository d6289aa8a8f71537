/*
 * Checks what a click on a cell does to the form, both in the state it leaves and in the writes it
 * makes on the way. Two helpers state the expected result: one for the block, the equation row and
 * the selection, the other for what must stay as it was. A parameterised suite runs every cell
 * through them and counts the logged writes; single tests then pin the exact write order,
 * sequences of clicks, and a click after a move. Forms come fresh from startForm1, so no test
 * depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "grid_fixture.h"

using namespace testing_grid;
using grid::Property;
using grid::colour::buttonFace;
using grid::colour::red;

namespace {

// What the grid and the equation row must show after the cell (n, c) was the
// last one clicked, stated without the handlers' loops.
void expectProductShown(const Form1& form, int n, int c) {
    for (int r = 1; r <= 10; ++r) {
        for (int col = 1; col <= 10; ++col) {
            const bool inBlock = r <= n && col <= c;
            // Only the clicked column carries numbers, and only down to the clicked row. For (3,
            // 7), column 7 shows 7, 14 and 21 in rows 1 to 3; the other 97 cells must be empty,
            // even the red ones.
            const std::string multiple = col == c && r <= n ? std::to_string(c * r) : "";
            EXPECT_EQ(cell(form, r, col).BackColor, inBlock ? red : buttonFace) << "cell " << r << "," << col;
            EXPECT_EQ(cell(form, r, col).Caption, multiple) << "cell " << r << "," << col;
        }
    }
    EXPECT_EQ(form.SelectedRow(), grid::SelectionValue(n));
    EXPECT_EQ(form.SelectedColumn(), grid::SelectionValue(c));
    EXPECT_EQ(form.Label2().Caption, std::to_string(n));
    EXPECT_EQ(form.Label3().Caption, std::to_string(c));
    EXPECT_EQ(form.Label5().Caption, std::to_string(n * c));
    EXPECT_EQ(form.Label5().Caption, cell(form, n, c).Caption) << "the clicked cell shows the product";
    EXPECT_EQ(form.Label4().Caption, "=");
    for (const grid::Label* label : {&form.Label2(), &form.Label3(), &form.Label4(), &form.Label5()}) {
        EXPECT_TRUE(label->Visible) << label->name;
    }
    EXPECT_TRUE(form.Line1().Visible);
    EXPECT_TRUE(form.Line2().Visible);
}

// Everything a click must leave alone: headers, frame, corner cell, and every
// property but the cells' colour and caption.
void expectClickLeftAlone(const Form1& after, const Form1& before) {
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(columnHeader(after, i), columnHeader(before, i));
        EXPECT_EQ(rowHeader(after, i), rowHeader(before, i));
    }
    EXPECT_EQ(after.Shape1(), before.Shape1());
    EXPECT_EQ(after.Label1(), before.Label1());
    // Caption, BackColor and Visible are copied over from before, so the comparison covers the
    // remaining properties of each label. Headers and the corner cell were already compared in
    // full above. Both forms must list their labels in the same order.
    for (std::size_t i = 0; i < after.labels().size(); ++i) {
        grid::Label a = after.labels()[i];
        grid::Label b = before.labels()[i];
        a.Caption = b.Caption;
        a.BackColor = b.BackColor;
        a.Visible = b.Visible;
        EXPECT_EQ(a, b) << a.name;
    }
}

// The parameter is the clicked cell as (row, column).
class EveryClick : public ::testing::TestWithParam<std::tuple<int, int>> {};

}  // namespace

TEST_P(EveryClick, ShowsThatProductAloneAndTouchesNothingElse) {
    const auto [n, c] = GetParam();
    Form1 form = resources::startForm1();
    // The copy has to be taken before the click, as it is the reference for what must not change.
    const Form1 before = form;
    click(form, n, c);
    expectProductShown(form, n, c);
    expectClickLeftAlone(form, before);
}

TEST_P(EveryClick, MakesOneRedAndOneCaptionWritePerBlockCellAfterTheClear) {
    const auto [n, c] = GetParam();
    Form1 form = resources::startForm1();
    WriteLog log;
    // Attached after the form is built, so that the log starts with the click's own writes.
    log.attach(form);
    click(form, n, c);

    // Two selection writes, then 200 for the clear, two for each of the 100 cells. The assertion
    // stops the test before the fixed positions below are read from a shorter log.
    ASSERT_GE(log.writes.size(), 2u + 200u);
    EXPECT_EQ(log.writes[0].property, Property::SelectedRow);
    EXPECT_EQ(log.writes[1].property, Property::SelectedColumn);
    int redWrites = 0, captions = 0;
    // Leaves out the last 11 writes, which belong to the equation row: 3 captions and 8 Visible.
    // For (2, 3) the log has 2 + 200 + 12 + 11 = 225 entries, so the loop reads 202 to 213. Adding
    // 11 to i avoids subtracting from an unsigned size.
    for (std::size_t i = 202; i + 11 < log.writes.size(); ++i) {
        const grid::Write& write = log.writes[i];
        ASSERT_EQ(write.element.front(), 'w') << "only cells are written before the equation row";
        if (write.property == Property::BackColor) {
            ++redWrites;
            EXPECT_EQ(write.value, "0x000000FF");
        } else {
            ++captions;
            EXPECT_EQ(write.index, c) << "captions go down the selected column only";
        }
    }
    EXPECT_EQ(redWrites, n * c);
    // Captions also number n * c, not n, because each pass over a block column writes the
    // multiples of the selected column again.
    EXPECT_EQ(captions, n * c);
    EXPECT_EQ(log.writes.size(), 2u + 200u + 2u * static_cast<std::size_t>(n * c) + 3u + 8u);
}

// Range excludes its end, so both values run from 1 to 10. The lambda names each case after its
// cell, such as row3_column7.
INSTANTIATE_TEST_SUITE_P(AllHundredCells, EveryClick,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Range(1, 11)),
                         [](const auto& cellParam) {
                             return "row" + std::to_string(std::get<0>(cellParam.param)) + "_column" +
                                    std::to_string(std::get<1>(cellParam.param));
                         });

TEST(CellClick, WritesInTheOrderOfThePassesColumnByColumn) {
    Form1 form = resources::startForm1();
    WriteLog log;
    log.attach(form);
    click(form, 2, 3);  // w2, Index 3

    using W = grid::Write;
    // Skips the 2 selection writes and the 200 of the clear. What remains is 12 block writes,
    // columns outside and rows inside, then the 11 of the equation row, where Label2 and Label3
    // are made visible twice.
    const std::vector<W> afterClear(log.writes.begin() + 202, log.writes.end());
    const std::vector<W> expected = {
        {"w1", 1, Property::BackColor, "0x000000FF"}, {"w1", 3, Property::Caption, "3"},
        {"w2", 1, Property::BackColor, "0x000000FF"}, {"w2", 3, Property::Caption, "6"},
        {"w1", 2, Property::BackColor, "0x000000FF"}, {"w1", 3, Property::Caption, "3"},
        {"w2", 2, Property::BackColor, "0x000000FF"}, {"w2", 3, Property::Caption, "6"},
        {"w1", 3, Property::BackColor, "0x000000FF"}, {"w1", 3, Property::Caption, "3"},
        {"w2", 3, Property::BackColor, "0x000000FF"}, {"w2", 3, Property::Caption, "6"},
        {"Label2", std::nullopt, Property::Caption, "2"},
        {"Label3", std::nullopt, Property::Caption, "3"},
        {"Label5", std::nullopt, Property::Caption, "6"},
        {"Label2", std::nullopt, Property::Visible, "True"},
        {"Label3", std::nullopt, Property::Visible, "True"},
        {"Label4", std::nullopt, Property::Visible, "True"},
        {"Label2", std::nullopt, Property::Visible, "True"},
        {"Label3", std::nullopt, Property::Visible, "True"},
        {"Label5", std::nullopt, Property::Visible, "True"},
        {"Line1", std::nullopt, Property::Visible, "True"},
        {"Line2", std::nullopt, Property::Visible, "True"},
    };
    EXPECT_EQ(afterClear, expected);
    EXPECT_EQ(log.writes[0], (W{"Form1", std::nullopt, Property::SelectedRow, "2"}));
    EXPECT_EQ(log.writes[1], (W{"Form1", std::nullopt, Property::SelectedColumn, "3"}));
}

TEST(CellClick, EachClickLeavesOnlyItsOwnBlock) {
    struct Sequence { std::vector<std::pair<int, int>> clicks; };
    const std::vector<Sequence> sequences = {
        {{{3, 7}, {2, 2}}},    // inside the old block, other column
        {{{5, 6}, {2, 6}}},    // inside, same column: only rows 1..2 keep multiples
        {{{2, 2}, {3, 7}}},    // outside the old block
        {{{8, 2}, {1, 9}}},    // crossing it
        {{{4, 4}, {4, 4}}},    // the same cell again
        {{{6, 3}, {6, 9}}},    // same row, other column
        {{{10, 10}, {1, 1}}},  // all red, then the smallest block
        {{{1, 10}, {10, 1}, {3, 7}}},
    };
    for (const Sequence& sequence : sequences) {
        Form1 form = resources::startForm1();
        // Only the state after the last click is checked, so whatever an earlier click left behind
        // shows up as a failure. After (5, 6) and (2, 6), rows 3 to 5 of column 6 must have lost
        // 18, 24 and 30.
        for (const auto& [row, column] : sequence.clicks) click(form, row, column);
        const auto [n, c] = sequence.clicks.back();
        SCOPED_TRACE("last click " + std::to_string(n) + "," + std::to_string(c));
        expectProductShown(form, n, c);
    }
}

TEST(CellClick, KeepsTheHeaderHighlightAndFrameOfTheLastMove) {
    Form1 form = resources::startForm1();
    move(form, 6, 2);
    // The reference is taken after the move, so it includes the highlight. Clicking (9, 9), far
    // from the highlighted row 6 and column 2, would reveal a click that moved the highlight
    // along.
    const Form1 afterMove = form;
    click(form, 9, 9);
    expectClickLeftAlone(form, afterMove);
    EXPECT_EQ(columnHeader(form, 2).BackColor, grid::colour::yellow);
    EXPECT_EQ(rowHeader(form, 6).BackColor, grid::colour::green);
}
