#pragma once

// The stored layout: the start value of the window and of each of its 128
// elements. An entry holds only the values that the element stores; every
// other property takes the platform default of its kind (labelFrom, ...).

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "grid/elements.h"
#include "grid/form1.h"

namespace resources {

using grid::ColourWord;
using grid::Twip;

struct LabelEntry {
    std::string_view name;
    std::optional<std::int16_t> Index;
    std::optional<std::string_view> Caption;
    std::optional<ColourWord> BackColor;
    std::optional<ColourWord> ForeColor;
    Twip Left = 0;
    Twip Top = 0;
    Twip Width = 0;
    Twip Height = 0;
    std::optional<grid::BorderStyle> BorderStyle;
    grid::Alignment Alignment = grid::Alignment::centre;
    std::optional<grid::BackStyle> BackStyle;
    std::optional<grid::Font> Font;
    bool RightToLeft = true;
    std::optional<bool> Visible;
    std::optional<std::string_view> ToolTipText;
    int TabIndex = 0;
};

// The marker frame and the strokes store every value but their defaults, which
// their element types already carry, so they are entries as they are.
using LayoutEntry = std::variant<LabelEntry, grid::Shape, grid::Line>;

// The 128 entries in their stored order.
const std::vector<LayoutEntry>& layoutTable();

// The window's own stored values.
const grid::FormValues& formValues();

// The one-line tooltip of the corner cell.
extern const std::string_view kCornerToolTip;

// A label with its stored values and the defaults for the rest. A label that
// stores no font takes the window's.
grid::Label labelFrom(const LabelEntry& entry, const grid::Font& windowFont);

// The record as the window starts: every element from its entry, both
// selection values Empty. Throws std::invalid_argument for a layout that
// lacks a named element (see grid::Form1).
grid::Form1 buildForm1(const std::vector<LayoutEntry>& layout, const grid::FormValues& values);
grid::Form1 startForm1();

}  // namespace resources
