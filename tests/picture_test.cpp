// What the window shows at start, after pointer moves and after clicks.

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "tests/window_fixture.h"

namespace testing_ui {
namespace {

// Pixel rectangles of the single labels, worked out from the stored twips divided by 15: Label2 at
// 3465, 6750 sized 615 by 600 becomes 231, 450, 41, 40. They must be changed together with the
// layout.
const QRect kLabel1(16, 8, 32, 32);
const QRect kLabel2(231, 450, 41, 40);
const QRect kLabel3(322, 450, 42, 40);
const QRect kLabel4(161, 449, 65, 33);
const QRect kLabel5(99, 450, 65, 40);

using PictureTest = WindowTest;

// Checks the picture before any pointer event. The size is asserted because the pixel reads that
// follow rely on points such as (467, 492) lying inside the image.
TEST_F(PictureTest, StartShowsEmptyGridLightGreenHeadersAndFrameAroundRow4Column1) {
    const QImage image = picture();
    ASSERT_EQ(image.size(), QSize(468, 493));
    EXPECT_EQ(colourAt(image, {0, 0}), darkRed());
    EXPECT_EQ(colourAt(image, {467, 492}), darkRed());

    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const QRect cell = cellRect(row, column);
            EXPECT_TRUE(outlined(image, cell, buttonText())) << row << "," << column;
            EXPECT_EQ(colourAt(image, cell.center()), buttonFace()) << row << "," << column;
            // The cell has a border in another colour and still must report no ink, so the outline
            // itself does not count as ink here.
            EXPECT_FALSE(hasInk(image, cell, buttonFace())) << row << "," << column;
        }
    }
    for (int number = 1; number <= 10; ++number) {
        for (const QRect& header : {columnHeaderRect(number), rowHeaderRect(number)}) {
            EXPECT_TRUE(outlined(image, header, buttonText())) << number;
            // Two pixels in from the corner is past the border and still clear of the digits, so
            // this reads the fill.
            EXPECT_EQ(colourAt(image, header.topLeft() + QPoint(2, 2)), lightGreen()) << number;
            EXPECT_TRUE(hasInk(image, header, lightGreen())) << number;
        }
    }
    EXPECT_EQ(colourAt(image, kLabel1.topLeft() + QPoint(2, 2)), buttonFace());
    EXPECT_TRUE(hasInk(image, kLabel1, buttonFace()));

    // The stored frame, 780, 2475, 615, 585 twips, in pixels. The pixels just inside and just
    // outside its corners must be background, which makes the outline one pixel thick and the
    // frame unfilled.
    const QRect frame(52, 165, 41, 39);
    EXPECT_TRUE(outlined(image, frame, green()));
    EXPECT_EQ(colourAt(image, frame.topLeft() + QPoint(1, 1)), darkRed());
    EXPECT_EQ(colourAt(image, frame.bottomRight() - QPoint(1, 1)), darkRed());
    EXPECT_EQ(colourAt(image, frame.topLeft() - QPoint(1, 1)), darkRed());

    // Below the grid the hidden equation row shows nothing, not even borders.
    const QRect belowGrid(0, 440, 468, 53);
    // The rectangle starts right under row 10, whose last pixel row is 439. It is grown by one
    // pixel because the outermost ring is not counted as ink.
    EXPECT_FALSE(hasInk(image, belowGrid.adjusted(-1, -1, 1, 1), darkRed()));
}

// The lit headers keep their numbers, so each one is checked for its fill and for ink on that
// fill.
TEST_F(PictureTest, MoveLightsTheCellsHeadersAndMovesTheFrame) {
    moveTo(centreOf(3, 7));
    const QImage image = picture();

    for (int number = 1; number <= 10; ++number) {
        const QColor column = number == 7 ? yellow() : buttonFace();
        const QColor row = number == 3 ? green() : buttonFace();
        EXPECT_EQ(colourAt(image, columnHeaderRect(number).topLeft() + QPoint(2, 2)), column) << number;
        EXPECT_EQ(colourAt(image, rowHeaderRect(number).topLeft() + QPoint(2, 2)), row) << number;
        EXPECT_TRUE(hasInk(image, columnHeaderRect(number), column)) << number;
        EXPECT_TRUE(hasInk(image, rowHeaderRect(number), row)) << number;
    }
    EXPECT_TRUE(outlined(image, QRect(292, 124, 41, 39), green()));
    // This is the starting frame's rectangle grown by a pixel on each side, so leftover green at
    // its old place would be found.
    EXPECT_FALSE(anyPixel(image, QRect(51, 164, 43, 41), green())) << "the old frame left a trace";
}

TEST_F(PictureTest, ManyMovesWithinOneCellShowWhatTheFirstShowed) {
    moveTo(centreOf(6, 2));
    const QImage once = picture();
    const QRect cell = cellRect(6, 2);
    // QRect's bottomRight() is the last pixel inside the rectangle, so both corners still belong
    // to the cell.
    for (const QPoint& point : {cell.topLeft(), cell.bottomRight(), cell.center() + QPoint(3, -5)}) moveTo(point);
    EXPECT_EQ(picture(), once);
}

// The multiples stand in the selected column; the block up to the selected
// row and column is red, everything else of the grid empty on button face.
void expectProduct(const QImage& image, int rowCount, int columnCount) {
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const bool inBlock = row <= rowCount && column <= columnCount;
            const QColor fill = inBlock ? red() : buttonFace();
            const QRect cell = cellRect(row, column);
            EXPECT_EQ(colourAt(image, cell.topLeft() + QPoint(1, 1)), fill) << row << "," << column;
            EXPECT_TRUE(outlined(image, cell, buttonText())) << row << "," << column;
            // Ink is expected where both conditions hold: after a click on (3, 7), 21 cells are
            // red but just (1, 7), (2, 7) and (3, 7) carry a number.
            EXPECT_EQ(hasInk(image, cell, fill), inBlock && column == columnCount) << row << "," << column;
        }
    }
}

// The equation row on dark red: product in white with a border, "=" in
// yellow without one, row and column numbers in yellow with borders, and
// the multiplication sign between them.
void expectEquation(const QImage& image) {
    for (const QRect& bordered : {kLabel5, kLabel2, kLabel3}) {
        EXPECT_TRUE(outlined(image, bordered, buttonText()));
        // The labels are transparent, so the window's dark red shows just inside their borders.
        EXPECT_EQ(colourAt(image, bordered.topLeft() + QPoint(1, 1)), darkRed());
    }
    EXPECT_TRUE(anyPixel(image, kLabel5, white()));
    EXPECT_TRUE(anyPixel(image, kLabel2, yellow()));
    EXPECT_TRUE(anyPixel(image, kLabel3, yellow()));
    EXPECT_TRUE(anyPixel(image, kLabel4, yellow()));
    // Label4 has no border; its left edge overlaps the right edge of Label5,
    // whose border stays whole.
    EXPECT_FALSE(anyPixel(image, kLabel4.adjusted(3, 0, 0, 0), buttonText()));
    for (int y = kLabel5.top(); y <= kLabel5.bottom(); ++y) {
        EXPECT_EQ(colourAt(image, {kLabel5.right(), y}), buttonText()) << y;
    }
    // The ends of the two strokes in pixels: Line1 from 4500, 6825 to 4380, 7065 twips gives (300,
    // 455) and (292, 471).
    for (const QPoint& end : {QPoint(300, 455), QPoint(292, 471), QPoint(292, 455), QPoint(299, 472)}) {
        EXPECT_EQ(colourAt(image, end), yellow()) << end.x() << "," << end.y();
    }
    EXPECT_EQ(colourAt(image, {280, 463}), darkRed()) << "the sign stands clear of Label2";
    EXPECT_EQ(colourAt(image, {312, 463}), darkRed()) << "the sign stands clear of Label3";
}

struct ClickCase {
    int row;
    int column;
};

// The clicks go to one widget in turn, so each picture must also be free of what the click before
// it left. Going from (3, 7) to (2, 2) shrinks the block, and (10, 10) then fills the whole grid.
TEST_F(PictureTest, ClicksShowTheProductBlockMultiplesAndEquation) {
    moveTo(centreOf(3, 7));
    for (const ClickCase& click : std::vector<ClickCase>{{3, 7}, {2, 2}, {10, 10}}) {
        SCOPED_TRACE(testing::Message() << "click on " << click.row << "," << click.column);
        clickAt(centreOf(click.row, click.column));
        const QImage image = picture();
        expectProduct(image, click.row, click.column);
        expectEquation(image);
    }
}

// Which pixels of `rect` carry ink, cropped to where the ink is.
std::vector<std::vector<bool>> inkOf(const QImage& image, const QRect& rect, const QColor& fill) {
    // A default QRect is null, and uniting it with a pixel gives that pixel, so the box grows from
    // nothing. Without ink its height is 0 and the returned mask is empty.
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != fill) ink |= QRect(x, y, 1, 1);
        }
    }
    std::vector<std::vector<bool>> mask(static_cast<std::size_t>(ink.height()));
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            // Rows are filled relative to the ink's own corner, which lets texts drawn at
            // different places be compared. Partly blended edge pixels count as ink because they
            // differ from the fill.
            mask[static_cast<std::size_t>(y - ink.top())].push_back(image.pixelColor(x, y) != fill);
        }
    }
    return mask;
}

// The ink of `text` written left to right in the fallback face.
std::vector<std::vector<bool>> inkOfText(const QString& text, int pixelSize) {
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point gives the left end of the baseline, not the top of the text, so the digits stand
    // above y 60 with room around them. The painter is ended before the image is read.
    painter.drawText(QPoint(20, 60), text);
    painter.end();
    return inkOf(image, image.rect(), Qt::white);
}

// Counts the pixels that differ after lining up the top left corners. The masks may differ in
// size; a place outside one of them counts as no ink there.
int mismatches(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
    int count = 0;
    const std::size_t height = std::max(a.size(), b.size());
    for (std::size_t y = 0; y < height; ++y) {
        const std::size_t width = std::max(y < a.size() ? a[y].size() : 0, y < b.size() ? b[y].size() : 0);
        for (std::size_t x = 0; x < width; ++x) {
            const bool inA = y < a.size() && x < a[y].size() && a[y][x];
            const bool inB = y < b.size() && x < b[y].size() && b[y][x];
            count += inA != inB ? 1 : 0;
        }
    }
    return count;
}

// The caption reads `digits` from left to right, not in mirrored order.
void expectReads(const QImage& image, const QRect& label, const QColor& fill, const QString& digits, int pixelSize) {
    // Compares the shown ink with both reading orders, "100" against "001" for example, and asks
    // which is closer, so small differences in drawing are tolerated. The digits must not read the
    // same both ways: the two counts would then be equal and the strict comparison would fail.
    QString mirrored = digits;
    std::reverse(mirrored.begin(), mirrored.end());
    const auto shown = inkOf(image, label.adjusted(1, 1, -1, -1), fill);
    EXPECT_LT(mismatches(shown, inkOfText(digits, pixelSize)), mismatches(shown, inkOfText(mirrored, pixelSize)))
        << digits.toStdString();
}

TEST_F(PictureTest, NumbersReadLeftToRightAndStayInsideTheirCell) {
    moveTo(centreOf(10, 10));
    clickAt(centreOf(10, 10));
    const QImage image = picture();
    // The pixel sizes follow from the point sizes at 96 dots per inch: 18 points give 24, 14.25
    // give 19 and 24 give 32.
    expectReads(image, columnHeaderRect(10), yellow(), "10", 24);
    expectReads(image, rowHeaderRect(10), green(), "10", 24);
    expectReads(image, cellRect(1, 10), red(), "10", 19);
    expectReads(image, cellRect(10, 10), red(), "100", 19);
    expectReads(image, kLabel5, darkRed(), "100", 32);
    const QRect cell = cellRect(10, 10);
    const QRect around = cell.adjusted(-3, -3, 3, 3);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (!cell.contains(x, y) && !frameRect(10, 10).contains(x, y)) {
                ASSERT_EQ(image.pixelColor(x, y), darkRed()) << x << "," << y;
            }
        }
    }
}

TEST_F(PictureTest, ALargerWindowAddsDarkRedAndMovesNothing) {
    moveAndClick(2, 3);
    const QImage before = picture();
    widget.resize(600, 640);
    const QImage after = picture();
    ASSERT_EQ(after.size(), QSize(600, 640));
    // The old area is compared pixel for pixel, so any shift or scaling of the contents would
    // fail.
    EXPECT_EQ(after.copy(before.rect()), before);
    // Both strips start one pixel before the old edge and run one past the new one, because the
    // outer ring is not judged. The first column examined is therefore 468.
    EXPECT_FALSE(hasInk(after, QRect(467, 0, 134, 641), darkRed()));
    EXPECT_FALSE(hasInk(after, QRect(0, 492, 601, 149), darkRed()));
}

}  // namespace
}  // namespace testing_ui
