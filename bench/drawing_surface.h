#pragma once

// What the drawing benchmarks paint into: an image of the client area in the
// pixel format that the platform's backing store gives a window, so that a
// benchmark fills the same kind of pixels as a real paint does.

#include <QImage>
#include <string>

namespace bench {

// Needs a running QGuiApplication.
QImage::Format backingStoreFormat();
std::string formatName(QImage::Format format);

// A fresh client-area image in the backing store's format.
QImage clientImage();

}  // namespace bench
