#include "ui/grid_widget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <cstdio>
#include <exception>
#include <utility>

#include "grid/handlers.h"
#include "ui/draw_form.h"
#include "ui/geometry.h"
#include "ui/window_icon.h"

namespace ui {

namespace {

const grid::RowBinding& bindingOf(CellAddress cell) {
    return grid::kRowBindings[static_cast<std::size_t>(cell.row - 1)];
}

}  // namespace

GridWidget::GridWidget(grid::Form1& form, QWidget* parent) : QWidget(parent), form_(form), shown_(form) {
    const grid::FormValues& values = form_.values();
    setWindowTitle(QString::fromStdString(values.Caption));
    setWindowIcon(programIcon());
    // Reading order only: Qt mirrors no painted coordinate and no pointer
    // position of a widget that draws its own content.
    setLayoutDirection(values.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(sizeHint());
}

QSize GridWidget::sizeHint() const {
    return clientSize(form_.values());
}

bool GridWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        showToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void GridWidget::showToolTip(const QHelpEvent& help) {
    const grid::Label& corner = form_.Label1();
    const QRect rect = pixelRect(corner);
    if (corner.Visible && !corner.ToolTipText.empty() && rect.contains(help.pos())) {
        QToolTip::showText(help.globalPos(), QString::fromStdString(corner.ToolTipText), this, rect);
    } else {
        QToolTip::hideText();
    }
}

void GridWidget::setPaintReport(PaintReport report) {
    paintReport_ = std::move(report);
}

void GridWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bool drawn = painter.isActive();
    if (drawn) drawForm(painter, form_, event->region());
    if (paintReport_) paintReport_(drawn);
}

// Moves go to the cell under the pointer, also while a button is held.
void GridWidget::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<CellAddress> cell = cellAt(form_, event->position());
    if (!cell) return;
    const int buttons = static_cast<int>(event->buttons().toInt());
    const int shift = static_cast<int>(event->modifiers().toInt());
    const float x = static_cast<float>(event->position().x() * kTwipsPerPixel);
    const float y = static_cast<float>(event->position().y() * kTwipsPerPixel);
    runHandler("CellMouseMove", *cell, [&] { bindingOf(*cell).MouseMove(form_, cell->column, buttons, shift, x, y); });
}

// A click is a left press and a left release over the same cell. A double
// click arrives as a second press, so it makes a second click of that cell.
void GridWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = cellAt(form_, event->position());
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<CellAddress> pressed = std::exchange(pressed_, std::nullopt);
    const std::optional<CellAddress> cell = cellAt(form_, event->position());
    if (!cell || cell != pressed) return;
    runHandler("CellClick", *cell, [&] { bindingOf(*cell).Click(form_, cell->column); });
}

// Runs one handler call to its end, reports a failure that leaves it and
// asks for the repaint of whatever the call changed, also when it failed
// halfway: what it wrote before the failure stays written.
template <typename Call>
void GridWidget::runHandler(const char* family, CellAddress cell, Call call) {
    try {
        call();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s of row %d, Index %d failed: %s\n",
                     qPrintable(QCoreApplication::applicationName()), family, cell.row, cell.column, failure.what());
    }
    update(shown_.takeChanges(form_));
}

}  // namespace ui
