/*
 * Builds the start state of the multiplication window from constants: a table of entries for its
 * labels, one shape and two lines, plus the window's own values. The table and the values are each
 * made once, on first use, and shared by const reference. buildForm1 then walks the table, sends
 * the label entries through labelFrom to fill in defaults, and hands all the parts to Form1. Label
 * entries hold string views, so the text behind them must outlive the table.
 */
#include "resources/layout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace resources {

using namespace grid;

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets other files link to this one.
const std::string_view kCornerToolTip = "مرِّر المؤشر على مربع ثم انقره لترى حاصل ضرب صفه في عموده";

namespace {

constexpr std::string_view kFace = "Arabic Transparent";

grid::Font arabicBold(double points) { return grid::Font{std::string(kFace), points, kBold, kArabicCharset}; }

constexpr std::array<std::string_view, 10> kNumbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Column header 1 stands 15 twips right of its column, 7 to 10 stand 15 left.
constexpr std::array<Twip, 10> kColumnHeaderLeft = {855, 1440, 2040, 2640, 3240, 3840, 4425, 5025, 5625, 6225};

// Rows and columns count from 1 with a pitch of 600 twips: column 1 starts at 840, column 10 at
// 840 + 600 * 9 = 6240. A cell is 480 wide, which leaves a gap of 120.
constexpr Twip cellLeft(int column) { return 840 + 600 * (column - 1); }
constexpr Twip cellTop(int row) { return 720 + 600 * (row - 1); }

// Stores no caption, colour or font, so labelFrom gives the cell an empty caption, the button-face
// colour and the window's font. The array name carries the row, Index the column.
LabelEntry cell(int row, int column) {
    LabelEntry entry;
    entry.name = nameOf(rowArray(row));
    entry.Index = static_cast<std::int16_t>(column);
    entry.Left = cellLeft(column);
    entry.Top = cellTop(row);
    entry.Width = 480;
    entry.Height = 480;
    entry.BorderStyle = BorderStyle::fixedSingle;
    return entry;
}

// number must lie in 1 to 10, because the caption is read at number - 1.
LabelEntry header(ControlArray array, int number, Twip left, Twip top) {
    LabelEntry entry;
    entry.name = nameOf(array);
    entry.Index = static_cast<std::int16_t>(number);
    entry.Caption = kNumbers[static_cast<std::size_t>(number - 1)];
    entry.BackColor = colour::lightGreen;
    entry.Left = left;
    entry.Top = top;
    entry.Width = 480;
    entry.Height = 480;
    entry.BorderStyle = BorderStyle::fixedSingle;
    entry.Font = arabicBold(18);
    return entry;
}

LabelEntry equationLabel(std::string_view name, std::string_view caption, Twip left, Twip top, Twip width,
                         Twip height, ColourWord foreColor, double points) {
    LabelEntry entry;
    entry.name = name;
    entry.Caption = caption;
    entry.ForeColor = foreColor;
    entry.Left = left;
    entry.Top = top;
    entry.Width = width;
    entry.Height = height;
    entry.BorderStyle = BorderStyle::fixedSingle;
    entry.BackStyle = BackStyle::transparent;
    entry.Font = arabicBold(points);
    // Hidden until a click on a cell has a product to show.
    entry.Visible = false;
    return entry;
}

LabelEntry cornerCell() {
    LabelEntry entry;
    entry.name = "Label1";
    entry.Caption = "*";
    entry.Left = 240;
    entry.Top = 120;
    entry.Width = 480;
    entry.Height = 480;
    entry.BorderStyle = BorderStyle::fixedSingle;
    entry.ToolTipText = kCornerToolTip;
    return entry;
}

// The order of the pushes is the stored order and also decides the tab indices, so moving one
// renumbers labels.
std::vector<LayoutEntry> makeLayoutTable() {
    std::vector<LayoutEntry> table;
    table.push_back(Shape{"Shape1", colour::green, 780, 2475, 615, 585});
    table.push_back(equationLabel("Label5", " ", 1485, 6750, 975, 600, colour::white, 24));
    LabelEntry equals = equationLabel("Label4", "=", 2415, 6735, 975, 495, colour::yellow, 27.75);
    equals.BorderStyle.reset();  // the one equation label without a border
    table.push_back(equals);
    table.push_back(equationLabel("Label3", " ", 4830, 6750, 630, 600, colour::yellow, 24));
    table.push_back(Line{"Line2", 4380, 6825, 4485, 7080, colour::yellow, 3, false});
    table.push_back(Line{"Line1", 4500, 6825, 4380, 7065, colour::yellow, 3, false});
    table.push_back(equationLabel("Label2", " ", 3465, 6750, 615, 600, colour::yellow, 24));
    // Rows 10 to 5 are stored column by column, 60 cells from (10, 10) and (9, 10) to (5, 1). Rows
    // 4 to 1 follow row by row, from (4, 10) to (1, 1), so the two loops cannot be merged without
    // changing the order.
    for (int column = 10; column >= 1; --column) {
        for (int row = 10; row >= 5; --row) table.push_back(cell(row, column));
    }
    for (int row = 4; row >= 1; --row) {
        for (int column = 10; column >= 1; --column) table.push_back(cell(row, column));
    }
    for (int row = 10; row >= 1; --row) table.push_back(header(ControlArray::sf2, row, 240, cellTop(row)));
    for (int column = 10; column >= 1; --column) {
        table.push_back(header(ControlArray::sf1, column, kColumnHeaderLeft[static_cast<std::size_t>(column - 1)], 120));
    }
    table.push_back(cornerCell());

    // The tab order runs down from the first label in stored order to 0.
    int tabIndex = 124;
    // There are 125 labels: 4 of the equation, 100 cells, 20 headers and the corner. The shape and
    // the lines use up no number, so Label5 gets 124 and the corner cell 0; another label needs a
    // higher start.
    for (LayoutEntry& entry : table) {
        if (auto* label = std::get_if<LabelEntry>(&entry)) label->TabIndex = tabIndex--;
    }
    return table;
}

FormValues makeFormValues() {
    FormValues values;
    values.Caption = "تعلم جدول الضرب مع زوكار";
    values.BackColor = colour::darkRed;
    values.ClientLeft = 60;
    values.ClientTop = 450;
    values.ClientWidth = 7020;
    values.ClientHeight = 7395;
    values.StartUpPosition = kStartUpWindowsDefault;
    values.RightToLeft = true;
    values.Font = arabicBold(14.25);
    values.LinkTopic = "Form1";
    return values;
}

}  // namespace

const std::vector<LayoutEntry>& layoutTable() {
    static const std::vector<LayoutEntry> table = makeLayoutTable();
    return table;
}

const FormValues& formValues() {
    static const FormValues values = makeFormValues();
    return values;
}

grid::Label labelFrom(const LabelEntry& entry, const grid::Font& windowFont) {
    Label label;
    label.name = std::string(entry.name);
    label.Index = entry.Index;
    label.Caption = std::string(entry.Caption.value_or(""));
    label.BackColor = entry.BackColor.value_or(colour::buttonFace);
    label.ForeColor = entry.ForeColor.value_or(colour::buttonText);
    label.Left = entry.Left;
    label.Top = entry.Top;
    label.Width = entry.Width;
    label.Height = entry.Height;
    label.Visible = entry.Visible.value_or(true);
    label.BorderStyle = entry.BorderStyle.value_or(BorderStyle::none);
    label.Alignment = entry.Alignment;
    label.BackStyle = entry.BackStyle.value_or(BackStyle::opaque);
    // Headers bring their own 18 point font; cells fall back to the window's 14.25 point one.
    label.Font = entry.Font.value_or(windowFont);
    label.RightToLeft = entry.RightToLeft;
    label.ToolTipText = std::string(entry.ToolTipText.value_or(""));
    label.TabIndex = entry.TabIndex;
    return label;
}

grid::Form1 buildForm1(const std::vector<LayoutEntry>& layout, const FormValues& values) {
    std::vector<Label> labels;
    std::optional<Shape> shape1;
    std::optional<Line> line1;
    std::optional<Line> line2;
    for (const LayoutEntry& entry : layout) {
        if (const auto* label = std::get_if<LabelEntry>(&entry)) {
            labels.push_back(labelFrom(*label, values.Font));
        } else if (const auto* shape = std::get_if<Shape>(&entry)) {
            shape1 = *shape;
        } else {
            const Line& line = std::get<Line>(entry);
            (line.name == "Line1" ? line1 : line2) = line;
        }
    }
    // The optionals are dereferenced below, so an absent shape or line has to be caught first.
    if (!shape1 || !line1 || !line2) throw std::invalid_argument("the layout lacks Shape1, Line1 or Line2");
    return Form1(values, std::move(labels), std::move(*shape1), std::move(*line1), std::move(*line2));
}

// Each call returns a new form built from the shared table, so changes to one form do not reach
// the next.
grid::Form1 startForm1() { return buildForm1(layoutTable(), formValues()); }

}  // namespace resources
