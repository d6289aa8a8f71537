#pragma once

// Colour words become colours when they are drawn: an RGB word as stored, a
// system colour reference from the palette in use at that moment.

#include <QColor>
#include <QPalette>

#include "grid/elements.h"

namespace ui {

QColor colourOf(grid::ColourWord word, const QPalette& palette);

}  // namespace ui
