/*
 * Converts twip positions and sizes to whole logical pixels separately, each division dropping its
 * remainder.
 */
#include "ui/geometry.h"

namespace ui {

namespace {

QRect twipRect(grid::Twip left, grid::Twip top, grid::Twip width, grid::Twip height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace

QRect pixelRect(const grid::Label& label) { return twipRect(label.Left, label.Top, label.Width, label.Height); }

QRect pixelRect(const grid::Shape& shape) { return twipRect(shape.Left, shape.Top, shape.Width, shape.Height); }

QRect pixelRect(const grid::Line& line) {
    const QPoint first(pixels(line.X1), pixels(line.Y1));
    const QPoint second(pixels(line.X2), pixels(line.Y2));
    // A line may run leftwards or upwards, so its corners are put in order before a full
    // BorderWidth is added on each side.
    const QRect ends = QRect(first, second).normalized();
    const int margin = line.BorderWidth;
    return ends.adjusted(-margin, -margin, margin, margin);
}

}  // namespace ui
