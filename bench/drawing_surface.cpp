/*
 * Learns the pixel format from a trial paint on a window that is created but never shown, and
 * keeps the answer for every later image.
 */
#include "bench/drawing_surface.h"

#include <QBackingStore>
#include <QDebug>
#include <QPaintDevice>
#include <QPixmap>
#include <QRegion>
#include <QWindow>

#include "bench/client_area.h"

namespace bench {

namespace {

QImage::Format formatOf(QPaintDevice& device) {
    switch (device.devType()) {
    case QInternal::Image:
        return static_cast<QImage&>(device).format();
    case QInternal::Pixmap:
        return static_cast<QPixmap&>(device).toImage().format();
    default:
        return QImage::Format_ARGB32_Premultiplied;
    }
}

// Asks a backing store of a window of the client size which device it hands
// out for painting.
QImage::Format probeBackingStoreFormat() {
    QWindow window;
    window.resize(clientSize());
    window.create();
    QBackingStore store(&window);
    store.resize(clientSize());
    store.beginPaint(QRegion(QRect(QPoint(0, 0), clientSize())));
    // The paint device is valid only between beginPaint() and endPaint(), so its format is read
    // here.
    const QImage::Format format = formatOf(*store.paintDevice());
    store.endPaint();
    return format;
}

}  // namespace

QImage::Format backingStoreFormat() {
    static const QImage::Format format = probeBackingStoreFormat();
    return format;
}

std::string formatName(QImage::Format format) {
    QString name;
    // The temporary QDebug is destroyed at the end of this statement, which leaves the text
    // complete in the string.
    QDebug(&name).noquote().nospace() << format;
    return name.toStdString();
}

// The pixels start uninitialised: paint them before reading any.
QImage clientImage() { return QImage(clientSize(), backingStoreFormat()); }

}  // namespace bench
