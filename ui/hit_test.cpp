/*
 * Scans the grid row by row and returns the first cell holding the point.
 */
#include "ui/hit_test.h"

#include "ui/geometry.h"

namespace ui {

namespace {

// Compares in twips, keeping pixel fractions; right and bottom edges are excluded, so with Left 0
// and Width 300, x 19.9 hits and 20 misses.
bool holds(const grid::Label& cell, QPointF point) {
    const double x = point.x() * kTwipsPerPixel;
    const double y = point.y() * kTwipsPerPixel;
    return x >= cell.Left && x < cell.Left + cell.Width && y >= cell.Top && y < cell.Top + cell.Height;
}

}  // namespace

std::optional<CellAddress> cellAt(const grid::Form1& form, QPointF point) {
    for (std::int16_t row = 1; row <= grid::kGridSize; ++row) {
        for (std::int16_t column = 1; column <= grid::kGridSize; ++column) {
            const grid::Label* cell = form.find(grid::rowArray(row), column);
            if (cell && holds(*cell, point)) return CellAddress{row, column};
        }
    }
    return std::nullopt;
}

}  // namespace ui
