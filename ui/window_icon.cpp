#include "ui/window_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <span>
#include <utility>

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

// Whether fitting the picture into `request`, keeping its aspect ratio,
// takes fewer pixels than its own in either direction.
bool fitsOnlyScaledDown(QSize picture, QSize request) {
    const QSize fitted = picture.scaled(request, Qt::KeepAspectRatio);
    return fitted.width() < picture.width() || fitted.height() < picture.height();
}

// Decodes the picture whenever the windowing system asks for it instead of
// keeping a decoded copy for the life of the window: the system keeps its
// own, and the file stays in the program anyway. The true size is known only
// from the file, and the system asks for it right before it asks for the
// picture, so the first question about the size decodes the picture and
// keeps it for the request that follows rather than unpacking the file twice.
class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() = default;

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return trueSize().scaled(size, Qt::KeepAspectRatio).boundedTo(trueSize());
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {trueSize()}; }

    // Scales the picture down, never up: enlarged it would show nothing more
    // and only weigh more. At a device pixel ratio of 2 QIcon asks here for
    // twice the size that its caller wants; given the picture at its true
    // size instead, it gives the pixmap the ratio that this size makes: 1 for
    // the window's icon, which the windowing system asks for at that size.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image = takePicture();
        if (fitsOnlyScaledDown(image.size(), size)) {
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, takePicture());
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(trueSize_); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    explicit ProgramIconEngine(QSize trueSize) : trueSize_(trueSize) {}

    QSize trueSize() {
        if (!trueSize_.isValid()) {
            waitingPicture_ = decodeProgramIcon();
            trueSize_ = waitingPicture_.size();
        }
        return trueSize_;
    }

    QImage takePicture() {
        if (waitingPicture_.isNull()) return decodeProgramIcon();
        return std::exchange(waitingPicture_, QImage());
    }

    QSize trueSize_;         // invalid until first asked for
    QImage waitingPicture_;  // decoded for the size, until the picture is asked for
};

}  // namespace

QByteArray programIconFile() { return QResource(QStringLiteral(":/app_icon.ico")).uncompressedData(); }

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace ui
