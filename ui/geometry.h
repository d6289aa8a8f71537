#pragma once

// Where the elements of the record stand on the screen. The record counts in
// twips; the window counts in logical pixels, 15 twips to a pixel. Qt's
// high-DPI scaling turns logical pixels into device pixels, so at a device
// pixel ratio of 2 every element covers twice as many pixels each way.

#include <QRect>
#include <QSize>

#include "grid/elements.h"

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(grid::Twip twips) { return twips / kTwipsPerPixel; }

// The client area's size as the window opens.
constexpr QSize clientSize(const grid::FormValues& values) {
    return {pixels(values.ClientWidth), pixels(values.ClientHeight)};
}

// The rectangle an element covers; nothing of the element is drawn outside it.
QRect pixelRect(const grid::Label& label);
QRect pixelRect(const grid::Shape& shape);
// A stroke's rectangle holds both ends with room for its width and caps.
QRect pixelRect(const grid::Line& line);

}  // namespace ui
