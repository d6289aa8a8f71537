/*
 * Compares the stored layout, and the form built from it, with literal values, so that a changed
 * place, colour, font or order shows up as a failure. The tests read two sources: the table from
 * layoutTable(), whose entries are labels, shapes or lines, and the form from startForm1(), where
 * values that an entry leaves out are already filled in. Two helpers turn a table entry into a
 * readable key for comparisons and failure messages. Places and sizes are in twips, 15 to a pixel.
 * The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "grid_fixture.h"

using namespace testing_grid;
using resources::LabelEntry;
using resources::LayoutEntry;

namespace {

// The lambda is compiled for each alternative of the variant, so a new kind of entry also needs a
// name that converts to std::string.
std::string nameOf(const LayoutEntry& entry) {
    return std::visit([](const auto& e) { return std::string(e.name); }, entry);
}

// Shapes, lines and labels without an index give the bare name; an element of an array gives
// name(index). The condition asks whether an index is present, not what it is, so index 0 would
// still give "(0)".
std::string keyOf(const LayoutEntry& entry) {
    const auto* label = std::get_if<LabelEntry>(&entry);
    return nameOf(entry) + (label && label->Index ? "(" + std::to_string(*label->Index) + ")" : "");
}

}  // namespace

// Rebuilds the order from its pattern: 7 single elements, 60 cells, 40 cells, 20 headers and
// Label1 make 128. The size is asserted first because the comparison loop uses the table position
// to index expected.
TEST(LayoutTable, HoldsTheEntriesInTheirStoredOrder) {
    const auto& table = resources::layoutTable();
    ASSERT_EQ(table.size(), 128u);
    std::vector<std::string> expected = {"Shape1", "Label5", "Label4", "Label3", "Line2", "Line1", "Label2"};
    auto cellKey = [](int row, int column) { return "w" + std::to_string(row) + "(" + std::to_string(column) + ")"; };
    // Rows 10 to 5 are stored column by column and rows 4 to 1 row by row, so the two loops nest
    // the opposite way round. This block fills positions 7 to 66, counted from zero: w10(10),
    // w9(10) and so on down to w5(1).
    for (int column = 10; column >= 1; --column) {
        for (int row = 10; row >= 5; --row) expected.push_back(cellKey(row, column));
    }
    for (int row = 4; row >= 1; --row) {
        for (int column = 10; column >= 1; --column) expected.push_back(cellKey(row, column));
    }
    for (int row = 10; row >= 1; --row) expected.push_back("sf2(" + std::to_string(row) + ")");
    for (int column = 10; column >= 1; --column) expected.push_back("sf1(" + std::to_string(column) + ")");
    expected.push_back("Label1");
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(keyOf(table[i]), expected[i]) << "position " << i + 1;
    EXPECT_EQ(keyOf(table[7]), "w10(10)");
    EXPECT_EQ(keyOf(table[66]), "w5(1)");
}

// The shape and the two lines use up no number, so the 125 labels among the 128 entries count from
// 124 to 0. The decrement after the last label leaves -1, which also shows that the number of
// labels is right.
TEST(LayoutTable, TabIndexRunsFrom124OnLabel5DownToZeroOnLabel1) {
    int expected = 124;
    for (const LayoutEntry& entry : resources::layoutTable()) {
        if (const auto* label = std::get_if<LabelEntry>(&entry)) {
            EXPECT_EQ(label->TabIndex, expected--) << keyOf(entry);
        }
    }
    EXPECT_EQ(expected, -1);
    const Form1 form = resources::startForm1();
    EXPECT_EQ(form.Label5().TabIndex, 124);
    EXPECT_EQ(form.Label1().TabIndex, 0);
}

// Cells repeat every 600 twips and are 480 wide, which leaves gaps of 120: column 10 starts at 840
// + 600 * 9 = 6240 and ends at 6720. A cell's entry has no back colour or font, so those seen here
// were filled in when the form was built.
TEST(LayoutTable, CellsStoreTheirPlaceAndBorderOnly) {
    const Form1 form = resources::startForm1();
    const grid::Font windowFont{"Arabic Transparent", 14.25, 700, 178};
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const grid::Label& label = cell(form, r, c);
            EXPECT_EQ(label.Left, 840 + 600 * (c - 1));
            EXPECT_EQ(label.Top, 720 + 600 * (r - 1));
            EXPECT_EQ(label.Width, 480);
            EXPECT_EQ(label.Height, 480);
            EXPECT_EQ(label.BorderStyle, grid::BorderStyle::fixedSingle);
            EXPECT_EQ(label.Caption, "");
            EXPECT_EQ(label.BackColor, grid::colour::buttonFace);
            EXPECT_EQ(label.ForeColor, grid::colour::buttonText);
            EXPECT_EQ(label.BackStyle, grid::BackStyle::opaque);
            EXPECT_EQ(label.Font, windowFont);
            EXPECT_TRUE(label.Visible);
            EXPECT_TRUE(label.ToolTipText.empty());
        }
    }
}

// Column headers do not quite follow the cells: the first stands 15 twips right of its column (855
// against 840), columns 2 to 6 match, and columns 7 to 10 stand 15 twips left (4425 against 4440).
TEST(LayoutTable, HeadersAreLightGreenNumbersWithIrregularColumnPlaces) {
    const Form1 form = resources::startForm1();
    const int columnLeft[] = {855, 1440, 2040, 2640, 3240, 3840, 4425, 5025, 5625, 6225};
    const grid::Font headerFont{"Arabic Transparent", 18, 700, 178};
    for (int i = 1; i <= 10; ++i) {
        for (const grid::Label* header : {&columnHeader(form, i), &rowHeader(form, i)}) {
            EXPECT_EQ(header->Caption, std::to_string(i));
            EXPECT_EQ(header->BackColor, 0x00C0FFC0u);
            EXPECT_EQ(header->ForeColor, grid::colour::buttonText);
            EXPECT_EQ(header->Font, headerFont);
            EXPECT_EQ(header->BorderStyle, grid::BorderStyle::fixedSingle);
            EXPECT_EQ(header->Width, 480);
            EXPECT_EQ(header->Height, 480);
        }
        EXPECT_EQ(columnHeader(form, i).Left, columnLeft[i - 1]);
        EXPECT_EQ(columnHeader(form, i).Top, 120);
        EXPECT_EQ(rowHeader(form, i).Left, 240);
        EXPECT_EQ(rowHeader(form, i).Top, cell(form, i, 1).Top);
    }
}

// Label1 sits where the two header strips meet, with the Left of the row headers and the Top of
// the column headers.
TEST(LayoutTable, TheCornerCellAloneCarriesATooltip) {
    const Form1 form = resources::startForm1();
    EXPECT_EQ(form.Label1().Caption, "*");
    EXPECT_EQ(form.Label1().BackColor, grid::colour::buttonFace);
    EXPECT_EQ(form.Label1().Font.size, 14.25);
    EXPECT_EQ(form.Label1().Left, 240);
    EXPECT_EQ(form.Label1().Top, 120);
    EXPECT_FALSE(form.Label1().ToolTipText.empty());
    EXPECT_EQ(form.Label1().ToolTipText.find('\n'), std::string::npos) << "one line";
    for (const grid::Label& label : form.labels()) {
        if (label.name != "Label1") {
            EXPECT_TRUE(label.ToolTipText.empty()) << label.name;
        }
    }
}

TEST(LayoutTable, TheEquationRowStartsHiddenWithItsOwnSizes) {
    const Form1 form = resources::startForm1();
    // Each Row points into form, so form must outlive the array. Label5 ends at 1485 + 975 = 2460
    // while Label4 starts at 2415, an overlap of 45 twips or 3 pixels.
    struct Row { const grid::Label* label; const char* caption; int left, top, width, height; bool border;
                 grid::ColourWord fore; double points; };
    const Row rows[] = {
        {&form.Label5(), " ", 1485, 6750, 975, 600, true, 0x00FFFFFF, 24},
        {&form.Label4(), "=", 2415, 6735, 975, 495, false, 0x0000FFFF, 27.75},
        {&form.Label2(), " ", 3465, 6750, 615, 600, true, 0x0000FFFF, 24},
        {&form.Label3(), " ", 4830, 6750, 630, 600, true, 0x0000FFFF, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label->name);
        EXPECT_EQ(row.label->Caption, row.caption);
        EXPECT_EQ(row.label->Left, row.left);
        EXPECT_EQ(row.label->Top, row.top);
        EXPECT_EQ(row.label->Width, row.width);
        EXPECT_EQ(row.label->Height, row.height);
        EXPECT_EQ(row.label->BorderStyle == grid::BorderStyle::fixedSingle, row.border);
        EXPECT_EQ(row.label->ForeColor, row.fore);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(row.label->Font, (grid::Font{"Arabic Transparent", row.points, 700, 178}));
        EXPECT_EQ(row.label->BackStyle, grid::BackStyle::transparent);
        EXPECT_EQ(row.label->BackColor, grid::colour::buttonFace);
        EXPECT_FALSE(row.label->Visible);
    }
    // The strokes cross in the gap between Label2, which ends at 4080, and Label3, which starts at
    // 4830.
    const grid::Line line1{"Line1", 4500, 6825, 4380, 7065, 0x0000FFFF, 3, false};
    const grid::Line line2{"Line2", 4380, 6825, 4485, 7080, 0x0000FFFF, 3, false};
    EXPECT_EQ(form.Line1(), line1);
    EXPECT_EQ(form.Line2(), line2);
}

// The stored Top is 45 twips above row 4, whose cells start at 720 + 600 * 3 = 2520. A pointer
// move keeps a distance of 60, so it would put the frame at 2460.
TEST(LayoutTable, TheMarkerFrameStartsAroundCellFourOne) {
    const Form1 form = resources::startForm1();
    EXPECT_EQ(form.Shape1(), (grid::Shape{"Shape1", 0x0000FF00, 780, 2475, 615, 585, 1, true}));
}

TEST(LayoutTable, EveryLabelIsCentredRightToLeft) {
    const Form1 form = resources::startForm1();
    for (const grid::Label& label : form.labels()) {
        EXPECT_EQ(label.Alignment, grid::Alignment::centre) << label.name;
        EXPECT_TRUE(label.RightToLeft) << label.name;
    }
}

TEST(LayoutTable, EveryPlaceIsWholePixelsInsideTheClientArea) {
    const grid::FormValues& window = resources::formValues();
    auto inside = [&](int left, int top, int right, int bottom, const std::string& what) {
        // A multiple of 15 twips falls on a pixel boundary. The remainder is 0 for negative
        // multiples too, so the lower bounds need their own checks.
        for (int value : {left, top, right, bottom}) EXPECT_EQ(value % 15, 0) << what;
        EXPECT_GE(left, 0) << what;
        EXPECT_GE(top, 0) << what;
        EXPECT_LE(right, window.ClientWidth) << what;
        EXPECT_LE(bottom, window.ClientHeight) << what;
    };
    for (const LayoutEntry& entry : resources::layoutTable()) {
        if (const auto* l = std::get_if<LabelEntry>(&entry)) inside(l->Left, l->Top, l->Left + l->Width, l->Top + l->Height, keyOf(entry));
        if (const auto* s = std::get_if<grid::Shape>(&entry)) inside(s->Left, s->Top, s->Left + s->Width, s->Top + s->Height, keyOf(entry));
        // Line ends are not sorted: Line1 runs from X 4500 back to 4380, so its bounding box needs
        // min and max.
        if (const auto* l = std::get_if<grid::Line>(&entry)) inside(std::min(l->X1, l->X2), std::min(l->Y1, l->Y2), std::max(l->X1, l->X2), std::max(l->Y1, l->Y2), keyOf(entry));
    }
    // The frame around the last cell a move can reach.
    inside(6180, 6060, 6180 + 615, 6060 + 585, "frame at (10, 10)");
}

TEST(LayoutTable, OnlyHeadersStoreAColourAndOnlyHeadersAndTheEquationAFont) {
    for (const LayoutEntry& entry : resources::layoutTable()) {
        const auto* label = std::get_if<LabelEntry>(&entry);
        if (!label) continue;
        const bool header = label->name == "sf1" || label->name == "sf2";
        EXPECT_EQ(label->BackColor.has_value(), header) << keyOf(entry);
        // Label1 is left out because it stores no font and shows the window's 14.25 point one, as
        // the cells do.
        EXPECT_EQ(label->Font.has_value(), header || (label->name.starts_with("Label") && label->name != "Label1"))
            << keyOf(entry);
    }
}

// Colour words keep red in the lowest byte, so 0x00000040 is a dark red. The client area of 7020
// by 7395 twips comes to 468 by 493 pixels.
TEST(FormValues, HoldTheWindowsStoredValues) {
    const grid::FormValues& window = resources::formValues();
    EXPECT_EQ(window.Caption, "تعلم جدول الضرب مع زوكار");
    EXPECT_EQ(window.BackColor, 0x00000040u);
    EXPECT_EQ(window.ClientLeft, 60);
    EXPECT_EQ(window.ClientTop, 450);
    EXPECT_EQ(window.ClientWidth, 7020);
    EXPECT_EQ(window.ClientHeight, 7395);
    EXPECT_EQ(window.StartUpPosition, 3);
    EXPECT_TRUE(window.RightToLeft);
    EXPECT_EQ(window.Font, (grid::Font{"Arabic Transparent", 14.25, 700, 178}));
    EXPECT_EQ(window.LinkTopic, "Form1");
}
