#pragma once

// Helpers for tests that look at binary files: whole-file reads and
// little-endian fields checked against a table of expected values.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

namespace testing_bytes {

using Bytes = std::vector<unsigned char>;

inline Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The little-endian unsigned field of `size` bytes at `at`; the test fails,
// and 0 comes back, when the field lies past the end.
inline std::uint32_t field(std::span<const unsigned char> bytes, std::size_t at, std::size_t size) {
    if (at + size > bytes.size()) {
        ADD_FAILURE() << "field at " << at << " lies past the end of " << bytes.size() << " bytes";
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

struct Field {
    const char* name;
    std::size_t at;
    std::size_t size;
    std::uint32_t value;
};

inline void expectFields(std::span<const unsigned char> bytes, std::span<const Field> fields) {
    for (const Field& f : fields) EXPECT_EQ(field(bytes, f.at, f.size), f.value) << f.name << " at byte " << f.at;
}

}  // namespace testing_bytes
