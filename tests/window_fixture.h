#pragma once

// A shown window on the start record, driven through the platform's event
// path, and helpers to read what it shows.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

#include "grid/form1.h"
#include "grid/handlers.h"
#include "tests/grid_fixture.h"
#include "resources/layout.h"
#include "ui/grid_widget.h"

inline void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }
inline void PrintTo(const QRegion& region, std::ostream* out) {
    for (const QRect& rect : region) *out << "(" << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height() << ") ";
}

namespace testing_ui {

inline QColor darkRed() { return QColor(64, 0, 0); }
inline QColor red() { return QColor(255, 0, 0); }
inline QColor yellow() { return QColor(255, 255, 0); }
inline QColor green() { return QColor(0, 255, 0); }
inline QColor lightGreen() { return QColor(192, 255, 192); }
inline QColor white() { return QColor(255, 255, 255); }
inline QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }
inline QColor buttonText() { return QGuiApplication::palette().color(QPalette::ButtonText); }

// Pixel rectangles of the layout at 96 dots per inch.
inline QRect cellRect(int row, int column) { return QRect(56 + 40 * (column - 1), 48 + 40 * (row - 1), 32, 32); }
inline QRect columnHeaderRect(int column) {
    static constexpr int kLeft[] = {57, 96, 136, 176, 216, 256, 295, 335, 375, 415};
    return QRect(kLeft[column - 1], 8, 32, 32);
}
inline QRect rowHeaderRect(int row) { return QRect(16, 48 + 40 * (row - 1), 32, 32); }
// The marker frame after a move over cell (row, column).
inline QRect frameRect(int row, int column) { return QRect(52 + 40 * (column - 1), 44 + 40 * (row - 1), 41, 39); }
inline QPoint centreOf(int row, int column) { return cellRect(row, column).center(); }

inline QColor colourAt(const QImage& image, QPoint point) { return image.pixelColor(point); }

// Whether anything other than `fill` is drawn strictly inside the border of
// `rect`: the caption's ink.
inline bool hasInk(const QImage& image, const QRect& rect, const QColor& fill) {
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) != fill) return true;
        }
    }
    return false;
}

// Every pixel on the outermost ring of `rect` has `colour`.
inline bool outlined(const QImage& image, const QRect& rect, const QColor& colour) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
        if (image.pixelColor(x, rect.top()) != colour || image.pixelColor(x, rect.bottom()) != colour) return false;
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (image.pixelColor(rect.left(), y) != colour || image.pixelColor(rect.right(), y) != colour) return false;
    }
    return true;
}

inline bool anyPixel(const QImage& image, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// Everything the picture shows comes from these parts of the record.
inline bool sameRecord(const grid::Form1& a, const grid::Form1& b) {
    return a.labels() == b.labels() && a.Shape1() == b.Shape1() && a.Line1() == b.Line1() &&
           a.Line2() == b.Line2() && a.SelectedRow() == b.SelectedRow() && a.SelectedColumn() == b.SelectedColumn();
}

// The record as the handlers leave it, without a window.
using testing_grid::click;
using testing_grid::move;

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(grid::Form1 start = resources::startForm1()) : form(std::move(start)), widget(form) {}

    void SetUp() override {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // The platform drops a move to where the pointer already is; start
        // each test from a place no test moves to.
        moveTo(QPoint(-7, -7));
    }

    QWindow* window() { return widget.windowHandle(); }

    // Pointer input as the platform delivers it.
    void moveTo(QPoint point) { QTest::mouseMove(window(), point); }
    void clickAt(QPoint point) { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }
    void moveAndClick(int row, int column) {
        moveTo(centreOf(row, column));
        clickAt(centreOf(row, column));
    }

    // What the window shows once the pending repaints are done: the
    // platform's copy of the window, not a fresh drawing of the record.
    QImage picture() {
        QCoreApplication::processEvents();
        return widget.screen()->grabWindow(widget.winId()).toImage();
    }

    grid::Form1 form;
    ui::GridWidget widget;
};

}  // namespace testing_ui
