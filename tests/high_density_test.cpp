// At a device pixel ratio of 2 the window shows the 96-DPI picture doubled,
// and its icon is never enlarged past the picture's true size.
// Run with QT_SCALE_FACTOR=2.

#include <QPainter>
#include <QPixmap>
#include <string>

#include "tests/icon_picture.h"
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

using HighDensityIcon = WindowTest;

// The windowing system asks for each of the icon's sizes without a device
// pixel ratio, so at the application's: for twice as many pixels as the
// size. It gets the picture as it is, one device pixel per logical pixel.
TEST_F(HighDensityIcon, GivesTheWindowingSystemTheWholePictureAtItsTrueSize) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    const QImage picture = programPicture();
    const QIcon icon = window()->icon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes, QList<QSize>{picture.size()});
    for (const QSize& size : sizes) {
        const QPixmap pixmap = icon.pixmap(size);
        expectSamePicture(pixmap.toImage(), picture, "icon for " + testing::PrintToString(size));
        EXPECT_EQ(pixmap.devicePixelRatio(), 1) << testing::PrintToString(size);
    }
}

// Requests in logical pixels, at a device pixel ratio of 2. A request that
// the picture fits into only with fewer pixels than its own, in either
// direction, gets it scaled down smoothly; any other gets it as it is.
struct IconRequest {
    QSize logical;
    QSize devicePixels;  // of the pixmap that comes back
};

TEST_F(HighDensityIcon, ScalesThePictureDownButNeverUp) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    const IconRequest requests[] = {
        {QSize(48, 48), QSize(90, 96)},       // a title bar's or a task bar's
        {QSize(1000, 100), QSize(189, 200)},  // wide, but too short for the picture
        {QSize(228, 241), QSize(456, 482)},   // just the picture's own pixels
        {QSize(300, 1000), QSize(456, 482)},  // narrower than the picture, not in device pixels
        {QSize(1000, 1000), QSize(456, 482)},
    };
    const QImage picture = programPicture();
    const QIcon icon = window()->icon();
    for (const IconRequest& request : requests) {
        const QImage image = icon.pixmap(request.logical).toImage();
        const std::string what = "request for " + testing::PrintToString(request.logical);
        EXPECT_EQ(image.size(), request.devicePixels) << what;
        const QImage expected = request.devicePixels == picture.size()
                                    ? picture
                                    : picture.scaled(request.logical * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        expectSamePicture(image, expected, what);
    }
}

}  // namespace
}  // namespace testing_ui
