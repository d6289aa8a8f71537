#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "resources/app_icon.h"
#include "resources/icon_file.h"

namespace ui {

QIcon programIcon() {
    const resources::IconImage icon = resources::readIconFile(resources::appIconFile());
    const QImage image(reinterpret_cast<const uchar*>(icon.pixels.data()), icon.width, icon.height,
                       icon.width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));  // the pixmap takes its own copy of the pixels
}

}  // namespace ui
