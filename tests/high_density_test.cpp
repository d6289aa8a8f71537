// At a device pixel ratio of 2 the window shows the 96-DPI picture doubled.
// Run with QT_SCALE_FACTOR=2.

#include <QPainter>

#include "tests/window_fixture.h"
#include "ui/draw_form.h"
#include "ui/geometry.h"

namespace testing_ui {
namespace {

// The picture at 96 dots per inch, one device pixel per logical pixel.
QImage singleDensityPicture(const grid::Form1& form) {
    QImage image(468, 493, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::drawForm(painter, form, QRegion(image.rect()));
    return image;
}

// Captions and strokes are drawn anew at each density, with finer edges;
// everything else must match pixel for pixel.
QRegion redrawnFiner(const grid::Form1& form) {
    QRegion region;
    for (const grid::Label& label : form.labels()) {
        if (label.Visible && label.Caption.find_first_not_of(' ') != std::string::npos) {
            region += ui::pixelRect(label).adjusted(1, 1, -1, -1);
        }
    }
    return region + ui::pixelRect(form.Line1()) + ui::pixelRect(form.Line2());
}

QRect inkBounds(const QImage& image, const QRect& rect, const QColor& fill) {
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != fill) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect doubled(const QRect& rect) { return QRect(rect.topLeft() * 2, rect.size() * 2); }

using HighDensityTest = WindowTest;

TEST_F(HighDensityTest, ShowsThePictureOf96DotsPerInchDoubled) {
    ASSERT_EQ(widget.devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    moveAndClick(3, 7);
    // The platform's copy of the window comes back at logical size here, so
    // the window draws itself once more at its own density.
    const QImage shown = widget.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(936, 986));
    const QImage single = singleDensityPicture(form);
    const QRegion finer = redrawnFiner(form);

    int mismatches = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            if (finer.contains(QPoint(x, y))) continue;
            const QColor expected = single.pixelColor(x, y);
            for (const QPoint& part : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                if (shown.pixelColor(QPoint(2 * x, 2 * y) + part) != expected) ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Captions grow with the rest: their ink is twice as tall and wide.
    const QRect header = columnHeaderRect(7).adjusted(1, 1, -1, -1);
    const QRect singleInk = inkBounds(single, header, yellow());
    const QRect shownInk = inkBounds(shown, doubled(header), yellow());
    EXPECT_NEAR(shownInk.height(), 2 * singleInk.height(), 2);
    EXPECT_NEAR(shownInk.width(), 2 * singleInk.width(), 2);
    // And the strokes are twice as wide.
    int singleAcross = 0;
    int shownAcross = 0;
    for (int x = 296; x < 304; ++x) singleAcross += single.pixelColor(x, 459) == yellow() ? 1 : 0;
    for (int x = 2 * 296; x < 2 * 304; ++x) shownAcross += shown.pixelColor(x, 2 * 459) == yellow() ? 1 : 0;
    EXPECT_GE(singleAcross, 3);
    EXPECT_NEAR(shownAcross, 2 * singleAcross, 2);
}

}  // namespace
}  // namespace testing_ui
