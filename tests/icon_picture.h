#pragma once

// The program's picture as its icon file holds it, and a pixel-for-pixel
// comparison of an icon's picture with it.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "resources/icon_file.h"
#include "ui/window_icon.h"

inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

namespace testing_ui {

// Read from the icon file that the program carries, with the reader that the
// icon tests check against the file the build drew.
inline QImage programPicture() {
    const QByteArray file = ui::programIconFile();
    const resources::IconImage icon = resources::readIconFile(
        {reinterpret_cast<const unsigned char*>(file.constData()), static_cast<std::size_t>(file.size())});
    QImage picture(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) picture.setPixel(x, y, icon.pixel(x, y));
    }
    return picture;
}

// The same size and the same pixels, alpha included.
inline void expectSamePicture(const QImage& shown, const QImage& expected, const std::string& what) {
    const QImage image = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage reference = expected.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), reference.size()) << what;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), reference.pixel(x, y)) << what << ": pixel " << x << "," << y;
        }
    }
}

}  // namespace testing_ui
