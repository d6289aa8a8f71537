#pragma once

// The drawing of the window's client area from the state record.

#include <QPainter>
#include <QRegion>

#include "grid/form1.h"

namespace ui {

// Paints `region` (logical pixels of the client area) as the record now
// stands: the window's back colour, then every visible element that meets
// the region, each only inside its own rectangle. Elements outside the
// region are not looked at further. Nothing is painted outside the region:
// the painter's clip is replaced while it draws and put back afterwards.
// System colours come from the application palette at the time of the call.
// Fonts and laid-out captions are kept between calls.
void drawForm(QPainter& painter, const grid::Form1& form, const QRegion& region);

}  // namespace ui
