// The least that a window like ours pays at start-up: a window of the
// program's client size that paints one caption and carries an icon of the
// program's icon size, and does both as cheaply as Qt allows. Drawing any
// text loads the font configuration and one face from it; carrying an icon
// builds the picture and sends it to the windowing system. What our window
// spends beyond this is spent by our own code.

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QWidget>
#include <memory>

#include "bench/client_area.h"
#include "bench/first_paint.h"
#include "resources/layout.h"

namespace {

constexpr QSize kIconSize(456, 482);

// The corner cell's caption, in the window's own font.
const QString kCaption = QStringLiteral("*");

// The program's stand-in for its face where the system lacks it.
const QString kFallbackFace = QStringLiteral("Liberation Sans");

// The icon is one opaque colour, made whenever the windowing system asks for
// it and not kept, as our window does with its own picture.
class PlainIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return kIconSize.scaled(size, Qt::KeepAspectRatio).boundedTo(kIconSize);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kIconSize}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(actualSize(size, mode, state), QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->fillRect(rect, Qt::darkRed);
    }

    QIconEngine* clone() const override { return new PlainIconEngine; }
    QString key() const override { return QStringLiteral("PlainIconEngine"); }
};

// The window's stored font: its face where the system has it, else the
// stand-in, at its size in pixels at 96 dots per inch. Asking Qt for a face
// that the system lacks would send the lookup on a search for a substitute.
QFont windowFont() {
    const grid::Font& stored = resources::formValues().Font;
    const QString face = QString::fromStdString(stored.face);
    QFont font;
    font.setFamilies(QFontDatabase::hasFamily(face) ? QStringList{face, kFallbackFace} : QStringList{kFallbackFace});
    font.setPixelSize(qRound(stored.size * 96.0 / 72.0));
    font.setWeight(static_cast<QFont::Weight>(stored.weight));
    return font;
}

// The caption is placed straight from the face, one glyph at its origin,
// without Qt's general text layout and shaping, as our window draws its own.
class FloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        const QRawFont face = QRawFont::fromFont(windowFont());
        QGlyphRun caption;
        caption.setRawFont(face);
        caption.setGlyphIndexes(face.glyphIndexesForString(kCaption));
        caption.setPositions({QPointF(0, face.ascent())});
        QPainter painter(this);
        painter.drawGlyphRun(QPointF(width() / 2, height() / 2), caption);
    }
};

}  // namespace

int main(int argc, char** argv) {
    return bench::runToFirstPaint(argc, argv, [] {
        auto window = std::make_unique<FloorWindow>();
        window->resize(bench::clientSize());
        window->setWindowIcon(QIcon(new PlainIconEngine));
        return window;
    });
}
