// Draws the program's icon and writes it as a Windows icon file.
//
//   make_icon <icon file> <image file>
//
// The icon file holds one 456 x 482 true-colour image. The image file gets
// the same image without the icon directory in front of it, the form in
// which a Windows executable stores an icon resource. The bytes depend on
// nothing but this code, so every build writes the same files.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <vector>

namespace {

constexpr int kWidth = 456;
constexpr int kHeight = 482;
constexpr std::size_t kDirectorySize = 6 + 16;  // the directory and its one entry
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::size_t kColourRowSize = (kWidth * 3 + 3) / 4 * 4;
constexpr std::size_t kMaskRowSize = (kWidth + 31) / 32 * 4;
constexpr std::size_t kPixelDataSize = (kColourRowSize + kMaskRowSize) * kHeight;
constexpr std::size_t kImageSize = kBitmapHeaderSize + kPixelDataSize;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

constexpr Rgb kDarkRed{0x40, 0x00, 0x00};
constexpr Rgb kLightGreen{0xC0, 0xFF, 0xC0};
constexpr Rgb kButtonFace{0xF0, 0xF0, 0xF0};
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0xFF, 0x00};

class Picture {
public:
    Picture() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, kDarkRed) {}

    void fill(int left, int top, int width, int height, Rgb colour) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) at(x, y) = colour;
        }
    }

    void frame(int left, int top, int width, int height, int thickness, Rgb colour) {
        fill(left, top, width, thickness, colour);
        fill(left, top + height - thickness, width, thickness, colour);
        fill(left, top, thickness, height, colour);
        fill(left + width - thickness, top, thickness, height, colour);
    }

    Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x); }
    Rgb& at(int x, int y) { return pixels_[index(x, y)]; }

    std::vector<Rgb> pixels_;
};

// The window in small: a corner cell, a light green header row and column,
// ten by ten cells with the block of a product in red, and the green marker
// frame around the block's last cell, all on the window's dark red.
Picture drawPicture() {
    constexpr int kCells = 11;  // the header and ten cells, each way
    constexpr int kCell = 36;
    constexpr int kPitch = 40;
    constexpr int kGridSize = kCells * kPitch - (kPitch - kCell);
    constexpr int kLeft = (kWidth - kGridSize) / 2;
    constexpr int kTop = (kHeight - kGridSize) / 2;
    constexpr int kProductRows = 4;
    constexpr int kProductColumns = 6;

    Picture picture;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const bool header = (row == 0) != (column == 0);
            const bool inProduct = row >= 1 && row <= kProductRows && column >= 1 && column <= kProductColumns;
            const Rgb colour = header ? kLightGreen : inProduct ? kRed : kButtonFace;
            picture.fill(kLeft + column * kPitch, kTop + row * kPitch, kCell, kCell, colour);
        }
    }
    const int markerLeft = kLeft + kProductColumns * kPitch - 2;
    const int markerTop = kTop + kProductRows * kPitch - 2;
    picture.frame(markerLeft, markerTop, kCell + 4, kCell + 4, 2, kGreen);
    return picture;
}

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<unsigned char>& out) : out_(out) {}
    void byte(unsigned value) { out_.push_back(static_cast<unsigned char>(value & 0xFFu)); }
    void word(unsigned value) {
        byte(value);
        byte(value >> 8);
    }
    void dword(std::uint32_t value) {
        word(value & 0xFFFFu);
        word(value >> 16);
    }

private:
    std::vector<unsigned char>& out_;
};

std::vector<unsigned char> iconFile(const Picture& picture) {
    std::vector<unsigned char> file;
    file.reserve(kDirectorySize + kImageSize);
    LittleEndianWriter out(file);

    // Icon directory with its one entry. The entry's width and height are
    // single bytes and keep only the low byte of the true size.
    out.word(0);  // reserved
    out.word(1);  // type: icon
    out.word(1);  // one image
    out.byte(kWidth % 256);
    out.byte(kHeight % 256);
    out.byte(0);   // colour count: no palette
    out.byte(0);   // reserved
    out.word(1);   // colour planes
    out.word(24);  // bits per pixel
    out.dword(kImageSize);
    out.dword(kDirectorySize);

    // Bitmap information header; the height counts the colour rows and the
    // mask rows together.
    out.dword(kBitmapHeaderSize);
    out.dword(kWidth);
    out.dword(2 * kHeight);
    out.word(1);   // planes
    out.word(24);  // bits per pixel
    out.dword(0);  // no compression
    out.dword(kPixelDataSize);
    out.dword(kPixelsPerMetre);
    out.dword(kPixelsPerMetre);
    out.dword(0);  // colours used: no colour table
    out.dword(0);  // important colours

    // Colour rows from the bottom up, blue, green, red; then the mask, all
    // zero bits, so every pixel is opaque.
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb pixel = picture.pixel(x, y);
            out.byte(pixel.blue);
            out.byte(pixel.green);
            out.byte(pixel.red);
        }
        for (std::size_t pad = kWidth * 3; pad < kColourRowSize; ++pad) out.byte(0);
    }
    file.resize(file.size() + kMaskRowSize * kHeight, 0);
    return file;
}

bool writeFile(const char* path, std::span<const unsigned char> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    std::fprintf(stderr, "make_icon: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon <icon file> <image file>\n");
        return 2;
    }
    const std::vector<unsigned char> file = iconFile(drawPicture());
    const std::span<const unsigned char> bytes(file);
    const bool written = writeFile(argv[1], bytes) && writeFile(argv[2], bytes.subspan(kDirectorySize));
    return written ? 0 : 1;
}
