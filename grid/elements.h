#pragma once

// The element kinds of the window and their properties. Positions and sizes
// are twips measured from the client area's top-left corner (15 twips to a
// pixel at 96 dots per inch); colours are colour words.

#include <cstdint>
#include <optional>
#include <string>

namespace grid {

using Twip = std::int32_t;

// A colour word: 0x00BBGGRR for an RGB colour (red in the low byte), or
// 0x800000nn for a reference to system colour nn, kept as a reference.
using ColourWord = std::uint32_t;

namespace colour {
inline constexpr ColourWord red = 0x000000FF;
inline constexpr ColourWord yellow = 0x0000FFFF;
inline constexpr ColourWord green = 0x0000FF00;
inline constexpr ColourWord lightGreen = 0x00C0FFC0;
inline constexpr ColourWord white = 0x00FFFFFF;
inline constexpr ColourWord darkRed = 0x00000040;
inline constexpr ColourWord buttonFace = 0x8000000F;  // system colour 15
inline constexpr ColourWord buttonText = 0x80000012;  // system colour 18

inline constexpr bool isSystemColour(ColourWord word) { return (word >> 24) == 0x80; }
inline constexpr unsigned systemColourIndex(ColourWord word) { return word & 0xFF; }
inline constexpr unsigned redOf(ColourWord word) { return word & 0xFF; }
inline constexpr unsigned greenOf(ColourWord word) { return (word >> 8) & 0xFF; }
inline constexpr unsigned blueOf(ColourWord word) { return (word >> 16) & 0xFF; }
}  // namespace colour

struct Font {
    std::string face;
    double size = 0;  // points; 14.25 and 27.75 occur, so not whole
    int weight = 400;  // 700 = bold
    int charset = 0;   // 178 = Arabic
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

inline constexpr int kBold = 700;
inline constexpr int kArabicCharset = 178;

// Empty until the first click, then a 16-bit whole number.
using SelectionValue = std::optional<std::int16_t>;

enum class BorderStyle : std::uint8_t { none = 0, fixedSingle = 1 };
enum class BackStyle : std::uint8_t { transparent = 0, opaque = 1 };
enum class Alignment : std::uint8_t { left = 0, right = 1, centre = 2 };

struct Label {
    std::string name;               // "w3", "sf1", "Label2", ...
    std::optional<std::int16_t> Index;  // number within its control array
    std::string Caption;
    ColourWord BackColor = colour::buttonFace;
    ColourWord ForeColor = colour::buttonText;
    Twip Left = 0;
    Twip Top = 0;
    Twip Width = 0;
    Twip Height = 0;
    bool Visible = true;
    grid::BorderStyle BorderStyle = grid::BorderStyle::none;
    grid::Alignment Alignment = grid::Alignment::left;
    grid::BackStyle BackStyle = grid::BackStyle::opaque;
    grid::Font Font;
    bool RightToLeft = false;
    std::string ToolTipText;
    int TabIndex = 0;

    bool operator==(const Label&) const = default;
};

// A rectangle outline with no fill.
struct Shape {
    std::string name;
    ColourWord BorderColor = 0;
    Twip Left = 0;
    Twip Top = 0;
    Twip Width = 0;
    Twip Height = 0;
    int BorderWidth = 1;  // pixels
    bool Visible = true;

    bool operator==(const Shape&) const = default;
};

// A straight stroke between two ends.
struct Line {
    std::string name;
    Twip X1 = 0;
    Twip Y1 = 0;
    Twip X2 = 0;
    Twip Y2 = 0;
    ColourWord BorderColor = 0;
    int BorderWidth = 1;  // pixels
    bool Visible = true;

    bool operator==(const Line&) const = default;
};

// The window's own values. Nothing changes them while the window lives.
struct FormValues {
    std::string Caption;  // UTF-8
    ColourWord BackColor = 0;
    Twip ClientLeft = 0;
    Twip ClientTop = 0;
    Twip ClientWidth = 0;
    Twip ClientHeight = 0;
    int StartUpPosition = 0;  // 3 = the system chooses the place
    bool RightToLeft = false;
    grid::Font Font;
    std::string LinkTopic;

    bool operator==(const FormValues&) const = default;
};

inline constexpr int kStartUpWindowsDefault = 3;

}  // namespace grid
