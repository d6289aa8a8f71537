#pragma once

// The program's icon, carried inside the executable: the bytes of the icon
// file that the build draws (one 456 x 482 true-colour image). Read it with
// resources::readIconFile (resources/icon_file.h).

#include <span>

namespace resources {

std::span<const unsigned char> appIconFile();

}  // namespace resources
