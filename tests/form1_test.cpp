/*
 * Checks the form record by itself, without running the event handlers: its starting state,
 * element lookup, typed reads and writes. A test gets an element through find, element or a named
 * accessor and hands it to one of the form's write methods, which stores the value and reports it
 * to the observer, if one is attached. Each test builds a fresh form with startForm1, so none
 * depends on the writes of another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "grid/run_time_error.h"
#include "grid_fixture.h"

using namespace testing_grid;
using grid::colour::buttonFace;

TEST(Form1Record, StartsWithBothSelectionValuesEmptyNotZero) {
    const Form1 form = resources::startForm1();
    EXPECT_FALSE(form.SelectedRow().has_value());
    EXPECT_FALSE(form.SelectedColumn().has_value());
    // No selection and a selected 0 must stay distinct: an empty value compares unequal to one
    // that holds 0.
    EXPECT_NE(form.SelectedRow(), grid::SelectionValue(0));
}

TEST(Form1Record, HoldsTheFullElementSet) {
    const Form1 form = resources::startForm1();
    // Ten row arrays and two header arrays of ten labels make 120; the other five are single
    // labels outside the arrays.
    EXPECT_EQ(form.labels().size(), 125u);
    for (int array = 0; array < grid::kControlArrayCount; ++array) {
        for (std::int16_t index = 1; index <= 10; ++index) {
            const grid::Label& label = form.element(static_cast<ControlArray>(array), index);
            EXPECT_EQ(label.Index, index);
            EXPECT_EQ(label.name, grid::nameOf(static_cast<ControlArray>(array)));
        }
    }
    EXPECT_EQ(form.Shape1().name, "Shape1");
    EXPECT_EQ(form.Line1().name, "Line1");
    EXPECT_EQ(form.Line2().name, "Line2");
}

TEST(Form1Record, CellPositionsReadAsSinglePrecisionTwips) {
    const Form1 form = resources::startForm1();
    struct Case { int row, column; float left, top; };
    // Cells lie 600 twips apart, starting at (840, 720): column 7 gives 840 + 6 * 600 = 4440 and
    // row 3 gives 720 + 2 * 600 = 1920. Whole numbers of this size are exact in a float, so plain
    // equality works.
    for (const Case c : {Case{1, 1, 840.0f, 720.0f}, Case{10, 10, 6240.0f, 6120.0f}, Case{3, 7, 4440.0f, 1920.0f}}) {
        const grid::Label& label = cell(form, c.row, c.column);
        const float left = form.readLeft(label);
        // The comparisons would also pass for a double or an integer, so the type is pinned
        // separately.
        static_assert(std::is_same_v<decltype(form.readLeft(label)), float>);
        EXPECT_EQ(left, c.left) << c.row << "," << c.column;
        EXPECT_EQ(form.readTop(label), c.top) << c.row << "," << c.column;
        EXPECT_EQ(form.readLeft(label), left) << "a read changes nothing";
    }
}

TEST(Form1Record, LookupOfElementZeroOrElevenReportsFailureAndChangesNothing) {
    Form1 form = resources::startForm1();
    const Form1 before = form;
    for (int array = 0; array < grid::kControlArrayCount; ++array) {
        const auto which = static_cast<ControlArray>(array);
        // The two neighbours of the range 1 to 10, a negative index and the largest 16-bit one.
        // For the same index, find answers null where element throws.
        for (std::int16_t index : {std::int16_t{0}, std::int16_t{11}, std::int16_t{-1}, std::int16_t{32767}}) {
            EXPECT_EQ(form.find(which, index), nullptr);
            EXPECT_THROW(form.element(which, index), grid::RunTimeError);
        }
    }
    EXPECT_EQ(form.labels(), before.labels());
    EXPECT_EQ(form.Shape1(), before.Shape1());
}

TEST(Form1Record, FailedLookupNamesTheElement) {
    Form1 form = resources::startForm1();
    try {
        form.element(ControlArray::w3, 11);
        // Reached only if element returns; without it, a lookup that raises nothing would pass.
        FAIL() << "no error raised";
    } catch (const grid::RunTimeError& error) {
        EXPECT_STREQ(error.what(), "control array element 11 of w3 does not exist");
    }
}

TEST(Form1Record, AWriteChangesOnlyItsOwnProperty) {
    Form1 form = resources::startForm1();
    const Form1 before = form;
    form.writeBackColor(form.element(grid::rowArray(3), 7), grid::colour::red);
    EXPECT_EQ(cell(form, 3, 7).BackColor, grid::colour::red);
    EXPECT_EQ(cell(form, 3, 7).Caption, "");
    // Whole labels are compared with the copy taken before the write, so a stray change to a
    // neighbour shows up.
    EXPECT_EQ(cell(form, 3, 8), cell(before, 3, 8));
    EXPECT_EQ(cell(form, 4, 7), cell(before, 4, 7));
    EXPECT_EQ(columnHeader(form, 7), columnHeader(before, 7));
}

TEST(Form1Record, ButtonFaceIsStoredAsASystemColourReference) {
    Form1 form = resources::startForm1();
    grid::Label& header = form.element(ControlArray::sf1, 1);
    form.writeBackColor(header, buttonFace);
    // The top bit marks a system colour and the low bits hold its index, 0x0F = 15. The reference
    // itself is stored, not an RGB value looked up from it.
    EXPECT_EQ(header.BackColor, 0x8000000Fu);
    EXPECT_TRUE(grid::colour::isSystemColour(header.BackColor));
    EXPECT_EQ(grid::colour::systemColourIndex(header.BackColor), 15u);
}

TEST(Form1Record, EmptyTextAndOneBlankAreDifferentCaptions) {
    Form1 form = resources::startForm1();
    EXPECT_EQ(form.Label2().Caption, " ");
    form.writeCaption(form.Label2(), "");
    EXPECT_EQ(form.Label2().Caption, "");
    EXPECT_NE(form.Label2().Caption, " ");
}

TEST(Form1Record, WritesToAHiddenElementAreKept) {
    Form1 form = resources::startForm1();
    ASSERT_FALSE(form.Label2().Visible);
    form.writeCaption(form.Label2(), "7");
    EXPECT_EQ(form.Label2().Caption, "7");
    form.writeVisible(form.Label2(), true);
    // Writing the same value again must neither toggle the element nor touch its caption.
    form.writeVisible(form.Label2(), true);
    EXPECT_TRUE(form.Label2().Visible);
    EXPECT_EQ(form.Label2().Caption, "7");
}

TEST(Form1Record, MovingTheFrameKeepsItsOtherCoordinateAndSize) {
    Form1 form = resources::startForm1();
    form.writeLeft(form.Shape1(), 4380.0f);
    EXPECT_EQ(form.Shape1().Left, 4380);
    EXPECT_EQ(form.Shape1().Top, 2475);
    EXPECT_EQ(form.Shape1().Width, 615);
    EXPECT_EQ(form.Shape1().Height, 585);
    form.writeTop(form.Shape1(), 1860.0f);
    EXPECT_EQ(form.Shape1().Left, 4380);
    EXPECT_EQ(form.Shape1().Top, 1860);
}

TEST(Form1Record, AFrameCoordinateThatIsNoNumberOfTwipsRaisesAndIsNotStored) {
    Form1 form = resources::startForm1();
    // 3e9 is beyond the largest signed 32-bit number, 2,147,483,647. The negated values for Top
    // try the lower end as well; NaN stays NaN.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e9f}) {
        EXPECT_THROW(form.writeLeft(form.Shape1(), bad), grid::RunTimeError) << bad;
        EXPECT_THROW(form.writeTop(form.Shape1(), -bad), grid::RunTimeError) << bad;
    }
    EXPECT_EQ(form.Shape1().Left, 780);
    EXPECT_EQ(form.Shape1().Top, 2475);
}

TEST(Form1Record, ObserverSeesEveryWriteInOrderAndACopyHasNone) {
    Form1 form = resources::startForm1();
    WriteLog log;
    // The observer keeps a pointer to log, so log must not move or go away while the form is still
    // being written to.
    log.attach(form);
    form.writeBackColor(form.element(ControlArray::sf2, 4), grid::colour::green);
    form.writeCaption(form.Label5(), "21");
    form.writeVisible(form.Line1(), true);
    form.writeTop(form.Shape1(), 660.0f);
    form.writeSelectedRow(3);
    // Array labels carry an index and single elements none. Values arrive as text, a colour as
    // eight hexadecimal digits, and the selection is reported under the form's own name.
    const std::vector<grid::Write> expected = {
        {"sf2", 4, grid::Property::BackColor, "0x0000FF00"},
        {"Label5", std::nullopt, grid::Property::Caption, "21"},
        {"Line1", std::nullopt, grid::Property::Visible, "True"},
        {"Shape1", std::nullopt, grid::Property::Top, "660"},
        {"Form1", std::nullopt, grid::Property::SelectedRow, "3"},
    };
    EXPECT_EQ(log.writes, expected);

    // The observer does not travel with a copy, so this write must leave the log at five entries.
    Form1 copy = form;
    copy.writeCaption(copy.Label5(), "1");
    EXPECT_EQ(log.writes.size(), expected.size());
}
