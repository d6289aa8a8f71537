#pragma once

// What must be drawn again after a handler call: the rectangles of the
// elements that the call changed, found by comparing the record with a copy
// of it as last shown.

#include <QRegion>
#include <vector>

#include "grid/form1.h"

namespace ui {

class RepaintTracker {
public:
    // `shown` is the record as the window shows it now.
    explicit RepaintTracker(const grid::Form1& shown);

    // The area whose picture differs between the record as last shown and
    // `now`: for each changed element its rectangle before and after. Takes
    // over the changed elements, so the next call compares with `now`.
    // `now` must be the same record, or one with the same elements in the
    // same order.
    QRegion takeChanges(const grid::Form1& now);

private:
    std::vector<grid::Label> labels_;
    grid::Shape shape1_;
    grid::Line line1_;
    grid::Line line2_;
};

}  // namespace ui
