#pragma once

// The window Form1 on the screen: it draws the state record and turns the
// pointer's moves and clicks over the grid cells into calls of the cells'
// handlers. It decides nothing itself.

#include <QHelpEvent>
#include <QWidget>
#include <functional>
#include <optional>

#include "grid/form1.h"
#include "ui/hit_test.h"
#include "ui/repaint_tracker.h"

namespace ui {

class GridWidget : public QWidget {
public:
    // The widget works on `form` for its whole life and runs nothing while
    // it is created, shown, resized or closed. It takes the title, the
    // reading order and the size of its client area from the record, and
    // carries the program's icon.
    explicit GridWidget(grid::Form1& form, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Called at the end of every paint event. `drawn` is false where the
    // painter could not begin on the window's paint device: nothing has been
    // drawn then.
    using PaintReport = std::function<void(bool drawn)>;
    void setPaintReport(PaintReport report);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename Call>
    void runHandler(const char* family, CellAddress cell, Call call);
    void showToolTip(const QHelpEvent& help);

    grid::Form1& form_;
    RepaintTracker shown_;
    PaintReport paintReport_;
    std::optional<CellAddress> pressed_;  // the cell under the last left press
};

}  // namespace ui
