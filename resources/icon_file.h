#pragma once

// A reader for Windows icon files that hold an uncompressed 24-bit image,
// such as the program's own icon. The size comes from the image's bitmap
// header: the directory entry keeps only the low byte of each dimension, so
// a 456 x 482 image is listed there as 200 x 226.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace resources {

// A file that the reader does not accept: cut short, inconsistent sizes or
// offsets, or a format it does not read. what() names the fault.
class IconFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pixels of one image, rows from the top, each pixel 0xAARRGGBB: alpha
// 0xFF where the icon's mask leaves the pixel opaque, 0x00 where it is clear.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row by row

    std::uint32_t pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

struct IconSize {
    int width = 0;
    int height = 0;
};

// The true size of the first image of an icon file, from its bitmap header.
// Throws IconFileError for a file that readIconFile would not accept.
IconSize readIconSize(std::span<const unsigned char> file);

// Decodes the first image into `pixels`, which must hold width * height
// pixels of the size readIconSize gives, rows from the top as in IconImage,
// and tells whether every pixel is opaque. Throws IconFileError for a file
// it does not accept, or for a destination of another size; never reads
// outside `file`.
bool decodeIcon(std::span<const unsigned char> file, std::span<std::uint32_t> pixels);

// Reads the first image of an icon file. Throws IconFileError for a file it
// does not accept; never reads outside `file`.
IconImage readIconFile(std::span<const unsigned char> file);

}  // namespace resources
