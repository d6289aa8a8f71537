#include "ui/window_icon.h"

#include <QIconEngine>
#include <span>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <QResource>
#include "resources/icon_file.h"

namespace ui {

namespace {

std::span<const unsigned char> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// The picture at its true size, decoded from the program's icon file.
QImage decodeProgramIcon() {
    const QByteArray file = programIconFile();
    const resources::IconSize size = resources::readIconSize(bytesOf(file));
    QImage image(size.width, size.height, QImage::Format_ARGB32);
    // A 32-bit image's rows follow each other without padding.
    const auto count = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    const std::span<std::uint32_t> pixels(reinterpret_cast<std::uint32_t*>(image.bits()), count);
    // An icon with no clear pixel needs no alpha, which spares the
    // windowing system's conversions of it.
    if (resources::decodeIcon(bytesOf(file), pixels)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// Decodes the picture whenever the windowing system asks for it instead of
// keeping a decoded copy for the life of the window: the system keeps its
// own, and the file stays in the program anyway.
class ProgramIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return trueSize().scaled(size, Qt::KeepAspectRatio).boundedTo(trueSize());
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {trueSize()}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image = decodeProgramIcon();
        if (size != image.size()) image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, decodeProgramIcon());
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    static QSize trueSize() {
        static const resources::IconSize size = resources::readIconSize(bytesOf(programIconFile()));
        return {size.width, size.height};
    }
};

}  // namespace

QByteArray programIconFile() { return QResource(QStringLiteral(":/app_icon.ico")).uncompressedData(); }

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace ui
