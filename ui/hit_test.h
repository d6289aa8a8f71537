#pragma once

// Which grid cell, if any, lies under a point of the client area.

#include <QPointF>
#include <cstdint>
#include <optional>

#include "grid/form1.h"

namespace ui {

struct CellAddress {
    std::int16_t row;     // the row array w1 .. w10
    std::int16_t column;  // the element index within it

    bool operator==(const CellAddress&) const = default;
};

// The cell whose rectangle holds `point` (logical pixels, fractions allowed
// at high density), taken from the record. Only cells take pointer input:
// headers, the corner cell, the equation row, the marker frame, the strokes,
// the gaps and the background give none.
std::optional<CellAddress> cellAt(const grid::Form1& form, QPointF point);

}  // namespace ui
