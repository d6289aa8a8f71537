#include "ui/colours.h"

#include <array>

namespace ui {

namespace {

struct SystemColour {
    unsigned index;
    QPalette::ColorRole role;
};

// The system colours that labels refer to, with the palette role that plays
// the same part in Qt.
constexpr std::array<SystemColour, 2> kSystemColours = {{
    {grid::colour::systemColourIndex(grid::colour::buttonFace), QPalette::Button},
    {grid::colour::systemColourIndex(grid::colour::buttonText), QPalette::ButtonText},
}};

QPalette::ColorRole roleOf(unsigned index) {
    for (const SystemColour& entry : kSystemColours) {
        if (entry.index == index) return entry.role;
    }
    return QPalette::Window;  // no other reference is ever stored
}

}  // namespace

QColor colourOf(grid::ColourWord word, const QPalette& palette) {
    using namespace grid::colour;
    if (isSystemColour(word)) return palette.color(roleOf(systemColourIndex(word)));
    return QColor(static_cast<int>(redOf(word)), static_cast<int>(greenOf(word)), static_cast<int>(blueOf(word)));
}

}  // namespace ui
