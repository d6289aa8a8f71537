#include "ui/repaint_tracker.h"

#include "ui/geometry.h"

namespace ui {

namespace {

// Compares one element and, when it changed, adds its old and new rectangle
// and takes over the new value.
template <typename Element>
void takeOver(Element& shown, const Element& now, QRegion& changes) {
    if (shown == now) return;
    changes += pixelRect(shown);
    changes += pixelRect(now);
    shown = now;
}

}  // namespace

RepaintTracker::RepaintTracker(const grid::Form1& shown)
    : labels_(shown.labels()), shape1_(shown.Shape1()), line1_(shown.Line1()), line2_(shown.Line2()) {}

QRegion RepaintTracker::takeChanges(const grid::Form1& now) {
    QRegion changes;
    const std::vector<grid::Label>& labels = now.labels();
    for (std::size_t slot = 0; slot < labels.size(); ++slot) takeOver(labels_[slot], labels[slot], changes);
    takeOver(shape1_, now.Shape1(), changes);
    takeOver(line1_, now.Line1(), changes);
    takeOver(line2_, now.Line2(), changes);
    return changes;
}

}  // namespace ui
