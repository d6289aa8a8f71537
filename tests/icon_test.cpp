/*
 * Checks the program's generated icon against a fixed byte layout, and the reader that decodes
 * such files. The offsets and the field table describe the one expected file. Tests of the reader
 * use that file as it is, or copy it, change bytes at known offsets and look at the pixels
 * returned or the text of the IconFileError thrown. The generator is also run again, to show that
 * its output does not vary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "byte_fields.h"
#include "resources/icon_file.h"

using namespace testing_bytes;

namespace {

// 22 bytes of directory, 40 of bitmap header, 482 * 1,368 of colour and 482 * 60 of mask make
// 688,358.
constexpr std::size_t kFileSize = 688'358;
// A 6-byte directory header and a single 16-byte entry come before the image.
constexpr std::size_t kImageOffset = 22;
constexpr std::size_t kColourOffset = kImageOffset + 40;
// 456 pixels * 3 bytes = 1,368, already a multiple of 4, so colour rows carry no padding.
constexpr std::size_t kColourRowSize = 1'368;
constexpr std::size_t kMaskOffset = kColourOffset + 482 * kColourRowSize;
// One bit a pixel: 456 / 8 = 57 bytes, padded to a multiple of 4.
constexpr std::size_t kMaskRowSize = 60;

// Name, offset, size in bytes and expected value. The entry has one byte each for width and
// height, which keeps the low 8 bits: 456 - 256 = 200 and 482 - 256 = 226. The bitmap height
// counts colour and mask rows together, 2 * 482 = 964. The entry's image size is header plus data,
// 40 + 688,296 = 688,336.
constexpr Field kHeaderFields[] = {
    {"directory reserved", 0, 2, 0},
    {"directory type", 2, 2, 1},
    {"image count", 4, 2, 1},
    {"entry width", 6, 1, 200},
    {"entry height", 7, 1, 226},
    {"entry colour count", 8, 1, 0},
    {"entry reserved", 9, 1, 0},
    {"entry planes", 10, 2, 1},
    {"entry bits per pixel", 12, 2, 24},
    {"entry image size", 14, 4, 688'336},
    {"entry image offset", 18, 4, 22},
    {"bitmap header size", 22, 4, 40},
    {"bitmap width", 26, 4, 456},
    {"bitmap height", 30, 4, 964},
    {"bitmap planes", 34, 2, 1},
    {"bitmap bits per pixel", 36, 2, 24},
    {"bitmap compression", 38, 4, 0},
    {"bitmap image data size", 42, 4, 688'296},
    {"pixels per metre across", 46, 4, 3780},
    {"pixels per metre down", 50, 4, 3780},
    {"colours used", 54, 4, 0},
    {"important colours", 58, 4, 0},
};

// Read from disk on the first call and then shared, so a test that changes bytes must take a copy.
const Bytes& builtIcon() {
    static const Bytes bytes = readFile(APP_ICON_FILE);
    return bytes;
}

// Writes the low byte first: 688,335 is 0xA80CF and becomes CF 80 0A 00. The bytes must already
// exist, and size must not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
void putField(Bytes& bytes, std::size_t at, std::size_t size, std::uint32_t value) {
    for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

constexpr std::uint32_t kDarkRed = 0xFF400000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kLightGreen = 0xFFC0FFC0;

}  // namespace

TEST(GeneratedIcon, HasTheSizeAndTheHeaderFields) {
    ASSERT_EQ(builtIcon().size(), kFileSize);
    expectFields(builtIcon(), kHeaderFields);
}

TEST(GeneratedIcon, HasAnAllZeroMask) {
    const Bytes& icon = builtIcon();
    // Must hold before the search, which steps kMaskOffset bytes into the file.
    ASSERT_EQ(icon.size() - kMaskOffset, 482 * kMaskRowSize);
    const auto firstSet = std::find_if(icon.begin() + kMaskOffset, icon.end(), [](unsigned char b) { return b != 0; });
    EXPECT_EQ(firstSet, icon.end()) << "mask byte " << (firstSet - icon.begin()) << " is not zero";
}

TEST(GeneratedIcon, IsTheSameOnEveryRunAndSoIsItsImage) {
    const std::filesystem::path dir = ICON_RUNS_DIR;
    std::filesystem::create_directories(dir);
    for (const char* run : {"first", "second"}) {
        const auto icon = dir / (std::string(run) + ".ico");
        const auto image = dir / (std::string(run) + ".bin");
        // The quotes keep paths with spaces in one piece for the shell.
        const std::string command = "\"" MAKE_ICON "\" \"" + icon.string() + "\" \"" + image.string() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(readFile(icon), builtIcon()) << run << " run";
        // The second output is the icon without its 22 directory bytes.
        EXPECT_EQ(readFile(image), Bytes(builtIcon().begin() + kImageOffset, builtIcon().end())) << run << " run";
    }
}

TEST(GeneratedIcon, ShowsARedBlockAndLightGreenHeadersOnDarkRed) {
    const resources::IconImage image = resources::readIconFile(builtIcon());
    EXPECT_EQ(image.pixel(0, 0), kDarkRed);
    EXPECT_EQ(image.pixel(455, 481), kDarkRed);
    EXPECT_NE(std::ranges::count(image.pixels, kRed), 0);
    EXPECT_NE(std::ranges::count(image.pixels, kLightGreen), 0);
}

// The directory bytes say 200 by 226; the reader has to take 456 from the bitmap header and halve
// its 964 to get 482.
TEST(IconReader, TakesTheTrueSizeFromTheBitmapHeader) {
    const resources::IconImage image = resources::readIconFile(builtIcon());
    EXPECT_EQ(image.width, 456);
    EXPECT_EQ(image.height, 482);
    EXPECT_EQ(image.pixels.size(), 456u * 482u);
}

TEST(IconReader, DecodesIntoACallersBufferOfTheTrueSizeOnly) {
    const resources::IconSize size = resources::readIconSize(builtIcon());
    EXPECT_EQ(size.width, 456);
    EXPECT_EQ(size.height, 482);
    std::vector<std::uint32_t> pixels(456u * 482u);
    resources::decodeIcon(builtIcon(), pixels);
    EXPECT_EQ(pixels, resources::readIconFile(builtIcon()).pixels);

    // The size that the directory bytes give if taken literally, too small for the real picture.
    std::vector<std::uint32_t> tooSmall(200u * 226u);
    EXPECT_THROW(resources::decodeIcon(builtIcon(), tooSmall), resources::IconFileError);
    Bytes truncated = builtIcon();
    // 1,000 bytes still hold both headers, so asking for the size alone also fails when pixel data
    // is cut off.
    truncated.resize(1000);
    EXPECT_THROW(resources::readIconSize(truncated), resources::IconFileError);
}

TEST(IconReader, ReturnsRowsFromTheTopAsOpaqueRgb) {
    // Distinct colours in the corners and one inner pixel, so that a flipped
    // row order or swapped channels show.
    Bytes icon = builtIcon();
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    const Probe probes[] = {{0, 0, 0x010203}, {455, 0, 0x040506}, {0, 481, 0x070809}, {455, 481, 0x0A0B0C},
                            {100, 200, 0x0D0E0F}};
    for (const Probe& p : probes) {
        // Rows are stored bottom first, so y = 0 is stored row 481: pixel (0, 0) starts at 62 +
        // 481 * 1,368 = 658,070. Its bytes go in as blue, green, red: 03 02 01 for 0x010203.
        const std::size_t at = kColourOffset + static_cast<std::size_t>(481 - p.y) * kColourRowSize + 3u * static_cast<std::size_t>(p.x);
        icon[at] = static_cast<unsigned char>(p.rgb);
        icon[at + 1] = static_cast<unsigned char>(p.rgb >> 8);
        icon[at + 2] = static_cast<unsigned char>(p.rgb >> 16);
    }
    const resources::IconImage image = resources::readIconFile(icon);
    for (const Probe& p : probes) {
        EXPECT_EQ(image.pixel(p.x, p.y), 0xFF000000 | p.rgb) << "pixel " << p.x << ", " << p.y;
    }
}

TEST(IconReader, MakesAPixelClearWhereItsMaskBitIsSet) {
    Bytes icon = builtIcon();
    // Mask rows also run from the bottom. Byte 1 of a row covers x = 8 to 15 from the high bit
    // down, so 0x40 is x = 9. The pixels beside and below it must stay opaque.
    icon[kMaskOffset + 481 * kMaskRowSize + 1] = 0x40;  // top row, x = 9
    const resources::IconImage image = resources::readIconFile(icon);
    EXPECT_EQ(image.pixel(9, 0) >> 24, 0x00u);
    EXPECT_EQ(image.pixel(8, 0) >> 24, 0xFFu);
    EXPECT_EQ(image.pixel(10, 0) >> 24, 0xFFu);
    EXPECT_EQ(image.pixel(9, 1) >> 24, 0xFFu);
}

// One way to spoil a good file: spoil edits a copy in place, and fault is a part of the message
// that the reader must give.
struct BadFile {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* fault;
};

// Makes GoogleTest print the case's name in place of the raw bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class IconReaderRejects : public testing::TestWithParam<BadFile> {};

TEST_P(IconReaderRejects, TheFileWithAClearError) {
    Bytes icon = builtIcon();
    GetParam().spoil(icon);
    // Only IconFileError counts as a rejection; any other exception escapes and fails the test.
    try {
        resources::readIconFile(icon);
        FAIL() << "accepted";
    } catch (const resources::IconFileError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fault), std::string::npos) << error.what();
    }
}

// Where several checks could fire, the fault pins which one answers. Offset 23 gives 23 + 688,336
// = 688,359, one byte past the end, hence "truncated". Offset 26 with size 688,332 ends exactly at
// 688,358, so only the offset is wrong. The huge width and the offset 0xFFFFFFF0 would wrap in
// 32-bit sums, yet must still be refused.
const BadFile kBadFiles[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, "truncated"},
    {"CutInTheDirectory", [](Bytes& b) { b.resize(10); }, "truncated"},
    {"CutInTheBitmapHeader", [](Bytes& b) { b.resize(40); }, "truncated"},
    {"OneByteShort", [](Bytes& b) { b.pop_back(); }, "truncated"},
    {"ImageSizeTooSmallForItsPixels", [](Bytes& b) { putField(b, 14, 4, 688'335); }, "truncated"},
    {"HugeWidthWithoutADataSize", [](Bytes& b) { putField(b, 26, 4, 0x7FFF'FFFF); putField(b, 42, 4, 0); }, "truncated"},
    {"OffsetOneByteEarly", [](Bytes& b) { putField(b, 18, 4, 21); }, "bad offset"},
    {"OffsetOneByteLate", [](Bytes& b) { putField(b, 18, 4, 23); }, "truncated"},
    {"OffsetIntoTheDirectory", [](Bytes& b) { putField(b, 18, 4, 0); }, "bad offset"},
    {"OffsetIntoTheBitmapHeader", [](Bytes& b) { putField(b, 18, 4, 26); putField(b, 14, 4, 688'332); }, "bad offset"},
    {"OffsetPastTheEnd", [](Bytes& b) { putField(b, 18, 4, 0xFFFF'FFF0); }, "bad offset"},
    {"NotAnIconType", [](Bytes& b) { putField(b, 2, 2, 2); }, "not an icon file"},
    {"NoImage", [](Bytes& b) { putField(b, 4, 2, 0); }, "no image"},
    {"DirectoryWidthDisagrees", [](Bytes& b) { b[6] = 0; }, "wrong sizes"},
    {"DirectoryHeightDisagrees", [](Bytes& b) { b[7] = 225; }, "wrong sizes"},
    {"OddBitmapHeight", [](Bytes& b) { putField(b, 30, 4, 963); }, "wrong sizes"},
    {"NegativeBitmapHeight", [](Bytes& b) { putField(b, 30, 4, static_cast<std::uint32_t>(-964)); }, "wrong sizes"},
    {"WrongImageDataSize", [](Bytes& b) { putField(b, 42, 4, 688'295); }, "wrong sizes"},
    {"ThirtyTwoBitsPerPixel", [](Bytes& b) { putField(b, 36, 2, 32); }, "unsupported"},
    {"Compressed", [](Bytes& b) { putField(b, 38, 4, 1); }, "unsupported"},
    {"ColourTable", [](Bytes& b) { putField(b, 54, 4, 16); }, "unsupported"},
};

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(BadFiles, IconReaderRejects, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });
