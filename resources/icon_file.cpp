/*
 * Checks an icon file held in memory and turns its first image into 32-bit pixels, top row first,
 * with alpha in the high byte. The three entry points share one path: the directory is checked,
 * then the bitmap header and sizes against the image's own bytes, and only after that does decode
 * read pixels without further range tests. readIconSize stops after the checks, decodeIcon fills
 * storage that the caller owns, and readIconFile allocates its own. A file that fails a check
 * raises IconFileError before a pixel is written.
 */
#include "resources/icon_file.h"

#include <algorithm>
#include <string>

namespace resources {

namespace {

// Sizes in bytes of the fixed records: the directory's head, one directory entry, and the bitmap
// header that precedes the pixels.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;

[[noreturn]] void reject(const std::string& fault) { throw IconFileError("icon file: " + fault); }

std::string text(std::uint64_t value) { return std::to_string(value); }

// Little-endian fields of a byte range; every read is checked against the
// range's end.
class Fields {
public:
    // Positions count from the start of the given range, so an error about a bitmap header names a
    // byte within the image, not within the file.
    explicit Fields(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::uint32_t u8(std::size_t at) const { return field(at, 1); }
    std::uint32_t u16(std::size_t at) const { return field(at, 2); }
    std::uint32_t u32(std::size_t at) const { return field(at, 4); }
    // Keeps the sign: four bytes of 0xFF read as -1, which lets bitmapLayout refuse negative
    // sizes.
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(field(at, 4)); }

private:
    std::uint32_t field(std::size_t at, std::size_t size) const {
        // The first test guarantees that the subtraction in the second cannot wrap; comparing at +
        // size with the end could overflow for a large position.
        if (at > bytes_.size() || size > bytes_.size() - at) {
            reject("truncated: " + text(bytes_.size()) + " bytes end before the field at byte " + text(at));
        }
        std::uint32_t value = 0;
        // Runs from the last byte to the first, so the low byte ends up lowest: 0xC8 followed by
        // 0x01 gives 0x01C8, or 456.
        for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes_[at + i];
        return value;
    }

    std::span<const unsigned char> bytes_;
};

struct DirectoryEntry {
    std::uint32_t width = 0;   // low byte of the true width
    std::uint32_t height = 0;  // low byte of the true height
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

DirectoryEntry firstEntry(std::span<const unsigned char> file) {
    const Fields fields(file);
    if (fields.u16(0) != 0 || fields.u16(2) != 1) reject("not an icon file: its directory does not start with 0, 1");
    const std::uint32_t count = fields.u16(4);
    if (count == 0) reject("the directory lists no image");
    // The count is at most 65535, so this stays near one million. With one image the directory
    // ends at byte 22, the earliest offset accepted below.
    const std::size_t directoryEnd = kDirectorySize + kEntrySize * count;
    if (file.size() < directoryEnd) {
        reject("truncated: " + text(file.size()) + " bytes end inside the directory of " + text(directoryEnd) + " bytes");
    }
    const std::size_t at = kDirectorySize;
    const DirectoryEntry entry{fields.u8(at), fields.u8(at + 1), fields.u32(at + 8), fields.u32(at + 12)};
    if (entry.offset < directoryEnd) {
        reject("bad offset: the image at byte " + text(entry.offset) + " overlaps the directory");
    }
    // Must come before the size test, whose subtraction would wrap for an offset past the end of
    // the file.
    if (entry.offset >= file.size()) {
        reject("bad offset: the image at byte " + text(entry.offset) + " lies past the end of the " +
               text(file.size()) + "-byte file");
    }
    if (entry.size > file.size() - entry.offset) {
        reject("truncated: the image of " + text(entry.size) + " bytes at byte " + text(entry.offset) +
               " runs past the end of the " + text(file.size()) + "-byte file");
    }
    return entry;
}

struct BitmapLayout {
    int width = 0;
    int height = 0;  // colour rows; the mask has as many
    // Row sizes are in bytes with padding included. 64 bits hold the product even for the largest
    // accepted width and height, near 2^31 and 2^30, which comes to roughly 7 * 10^18 bytes.
    std::uint64_t colourRowSize = 0;
    std::uint64_t maskRowSize = 0;

    std::uint64_t colourSize() const { return colourRowSize * static_cast<std::uint64_t>(height); }
    std::uint64_t maskSize() const { return maskRowSize * static_cast<std::uint64_t>(height); }
};

BitmapLayout bitmapLayout(std::span<const unsigned char> image, const DirectoryEntry& entry) {
    const Fields fields(image);
    const std::uint32_t headerSize = fields.u32(0);
    if (headerSize != kBitmapHeaderSize) {
        reject("bad offset or header: the image at byte " + text(entry.offset) + " starts with a header size of " +
               text(headerSize) + ", not 40");
    }
    const std::int32_t width = fields.i32(4);
    const std::int32_t doubleHeight = fields.i32(8);
    // The stored height counts colour and mask rows together, so 482 visible rows appear as 964
    // and an odd value cannot be split. A negative height, which marks rows stored from the top
    // down, is refused because decode reads from the bottom up.
    if (width <= 0 || doubleHeight <= 0 || doubleHeight % 2 != 0) {
        reject("wrong sizes: width " + std::to_string(width) + " and height " + std::to_string(doubleHeight) +
               " (colour and mask rows together) in the bitmap header");
    }
    if (fields.u16(12) != 1) reject("unsupported: " + text(fields.u16(12)) + " colour planes");
    if (fields.u16(14) != 24) reject("unsupported: " + text(fields.u16(14)) + " bits per pixel; this reader takes 24");
    if (fields.u32(16) != 0) reject("unsupported: compression " + text(fields.u32(16)));
    if (fields.u32(32) != 0) reject("unsupported: a colour table of " + text(fields.u32(32)) + " entries");

    BitmapLayout layout;
    layout.width = width;
    layout.height = doubleHeight / 2;
    const auto w = static_cast<std::uint64_t>(width);
    // Both kinds of row are padded to a multiple of four bytes. A width of 456 gives 1368 colour
    // bytes with no padding, and 57 mask bytes that grow to 60.
    layout.colourRowSize = (w * 24 + 31) / 32 * 4;
    layout.maskRowSize = (w + 31) / 32 * 4;

    const std::uint64_t pixelDataSize = layout.colourSize() + layout.maskSize();
    const std::uint32_t statedDataSize = fields.u32(20);
    // Zero means that the header states no size, which is allowed for uncompressed pixels; the
    // computed size is used either way.
    if (statedDataSize != 0 && statedDataSize != pixelDataSize) {
        reject("wrong sizes: the bitmap header states " + text(statedDataSize) + " bytes of pixels, a " +
               text(w) + " x " + text(static_cast<std::uint64_t>(layout.height)) + " image has " +
               text(pixelDataSize));
    }
    // Bytes after the mask are tolerated, missing ones are not. A 456 x 482 image needs 40 +
    // 659376 + 28920 = 688336 bytes.
    if (kBitmapHeaderSize + pixelDataSize > image.size()) {
        reject("truncated: a " + text(w) + " x " + text(static_cast<std::uint64_t>(layout.height)) + " image needs " +
               text(kBitmapHeaderSize + pixelDataSize) + " bytes, the directory gives " + text(image.size()));
    }
    // A directory byte keeps only the size modulo 256, so 456 x 482 is listed as 200 x 226, and
    // 256 as 0.
    if (entry.width != w % 256 || entry.height != static_cast<std::uint64_t>(layout.height) % 256) {
        reject("wrong sizes: the directory lists " + text(entry.width) + " x " + text(entry.height) +
               ", which does not match the bitmap's " + text(w) + " x " +
               text(static_cast<std::uint64_t>(layout.height)));
    }
    return layout;
}

// The first image of a file and its layout, both checked.
struct CheckedImage {
    // A view into the caller's file, not a copy, so the file's bytes must outlive it.
    std::span<const unsigned char> bytes;
    BitmapLayout layout;
};

CheckedImage checkedImage(std::span<const unsigned char> file) {
    const DirectoryEntry entry = firstEntry(file);
    const auto image = file.subspan(entry.offset, entry.size);
    return {image, bitmapLayout(image, entry)};
}

std::size_t pixelCount(const BitmapLayout& layout) {
    return static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height);
}

// Bitmap rows run from the bottom up, each pixel blue, green, red; a set
// mask bit makes its pixel clear. Returns whether every pixel is opaque.
bool decode(const CheckedImage& checked, std::span<std::uint32_t> pixels) {
    // bitmapLayout has checked that all of this lies inside the image.
    const BitmapLayout& layout = checked.layout;
    // Narrowing to size_t loses nothing, because these sizes were shown to fit within the image,
    // whose own length is a size_t.
    const auto colourRowSize = static_cast<std::size_t>(layout.colourRowSize);
    const auto maskRowSize = static_cast<std::size_t>(layout.maskRowSize);
    const auto colourSize = static_cast<std::size_t>(layout.colourSize());
    const auto colour = checked.bytes.subspan(kBitmapHeaderSize, colourSize);
    const auto mask = checked.bytes.subspan(kBitmapHeaderSize + colourSize, static_cast<std::size_t>(layout.maskSize()));
    const auto width = static_cast<std::size_t>(layout.width);

    bool opaque = true;
    for (int y = 0; y < layout.height; ++y) {
        // Output row 0 comes from the last stored row: for a height of 482, row 0 reads stored row
        // 481.
        const auto stored = static_cast<std::size_t>(layout.height - 1 - y);
        const unsigned char* bgr = colour.data() + stored * colourRowSize;
        const unsigned char* maskRow = mask.data() + stored * maskRowSize;
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x, bgr += 3) {
            // Packs the pixel as 0xAARRGGBB and starts it opaque: stored bytes 0x10, 0x20, 0x30
            // become 0xFF302010.
            out[x] = 0xFF000000u | std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0];
        }
        // Visits just the mask bytes that carry pixels and leaves out the row's padding: 57 of 60
        // bytes at width 456.
        for (std::size_t byte = 0; byte < (width + 7) / 8; ++byte) {
            if (maskRow[byte] == 0) continue;  // eight opaque pixels, the usual case
            opaque = false;
            // The bound matters when the width is not a multiple of eight: at width 10, byte 1
            // covers pixels 8 and 9 only, and going on would write into the next row.
            for (std::size_t x = byte * 8; x < std::min(width, byte * 8 + 8); ++x) {
                // The highest bit belongs to the leftmost pixel, so 0x80 clears the first of
                // eight. Only alpha becomes zero; the colour bits stay.
                if (maskRow[byte] >> (7 - x % 8) & 1u) out[x] &= 0x00FFFFFFu;
            }
        }
    }
    return opaque;
}

}  // namespace

// Runs the same checks as decoding, so for the same bytes a buffer of width times height pixels
// will be accepted by decodeIcon.
IconSize readIconSize(std::span<const unsigned char> file) {
    const BitmapLayout layout = checkedImage(file).layout;
    return {layout.width, layout.height};
}

bool decodeIcon(std::span<const unsigned char> file, std::span<std::uint32_t> pixels) {
    const CheckedImage checked = checkedImage(file);
    // decode writes through a bare pointer and relies on this match. A larger buffer is refused as
    // well as a smaller one.
    if (pixels.size() != pixelCount(checked.layout)) {
        reject("wrong sizes: room for " + text(pixels.size()) + " pixels given for " + text(pixelCount(checked.layout)));
    }
    return decode(checked, pixels);
}

IconImage readIconFile(std::span<const unsigned char> file) {
    const CheckedImage checked = checkedImage(file);
    IconImage result;
    result.width = checked.layout.width;
    result.height = checked.layout.height;
    // The storage must have its full size before decode, which assigns to existing pixels and does
    // not grow the vector.
    result.pixels.resize(pixelCount(checked.layout));
    decode(checked, result.pixels);
    return result;
}

}  // namespace resources
