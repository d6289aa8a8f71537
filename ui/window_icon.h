#pragma once

// The window's icon: the picture the program carries, at its true size.

#include <QByteArray>
#include <QIcon>

namespace ui {

// Qt's own icon reader trusts the directory entry's one-byte sizes and would
// read the 456 x 482 image as 200 x 226, so the program's reader decodes it.
QIcon programIcon();

// The icon file that the program carries, unpacked.
QByteArray programIconFile();

}  // namespace ui
