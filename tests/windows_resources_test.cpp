// Reads back the compiled resource script (.res) and checks its three
// resources: the icon image, the group icon and the version block.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "byte_fields.h"

using namespace testing_bytes;

namespace {

constexpr std::uint16_t kIcon = 3;
constexpr std::uint16_t kGroupIcon = 14;
constexpr std::uint16_t kVersion = 16;

// Adding 3 and clearing the two lowest bits rounds up: 38 becomes 40, and 40 stays 40. The mask is
// a std::size_t so that the upper bits of a large offset are kept.
std::size_t alignedTo4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// UTF-16 text, read as far as its terminating zero; ASCII only, as in these
// resources.
std::string utf16At(std::span<const unsigned char> bytes, std::size_t at, std::size_t* end = nullptr) {
    std::string text;
    for (std::uint32_t unit = field(bytes, at, 2); unit != 0; unit = field(bytes, at, 2)) {
        text += static_cast<char>(unit);
        at += 2;
    }
    // The end lies past the terminating zero, not on it: two characters starting at byte 6 put the
    // zero at 10 and the end at 12.
    if (end) *end = at + 2;
    return text;
}

// A resource type or name: a number, or else a text.
struct ResourceId {
    // Stays 0 when the id is a text, so an empty `text` is what marks an id as a number.
    std::uint32_t number = 0;
    std::string text;
};

// Moves `at` past the id it reads, so that a second call reads the name that follows the type.
ResourceId idAt(std::span<const unsigned char> bytes, std::size_t& at) {
    // 0xFFFF in place of a first character announces a 16-bit number, which makes a numeric id
    // four bytes long.
    if (field(bytes, at, 2) == 0xFFFF) {
        ResourceId id{field(bytes, at + 2, 2), {}};
        at += 4;
        return id;
    }
    ResourceId id;
    // `at` can be both start and result because utf16At works on its own copy and writes the end
    // last.
    id.text = utf16At(bytes, at, &at);
    return id;
}

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint32_t language = 0;
    // A view into the bytes given to parseRes, which must outlive the resource.
    std::span<const unsigned char> data;
};

// A .res file is a run of entries, each a header (data size, header size,
// type, name, then fixed fields ending in the language) and its data, each
// starting on a 4-byte boundary. The first entry is an empty one that marks
// the file as 32-bit; it is checked and left out.
std::vector<Resource> parseRes(std::span<const unsigned char> bytes) {
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < bytes.size() && !testing::Test::HasFailure()) {
        const std::uint32_t dataSize = field(bytes, at, 4);
        const std::uint32_t headerSize = field(bytes, at + 4, 4);
        std::size_t idAtByte = at + 8;
        Resource resource;
        resource.type = idAt(bytes, idAtByte);
        resource.name = idAt(bytes, idAtByte);
        // Counted back from the header's end, because the type and name in front vary in length.
        // Two 4-byte fields follow the 2-byte language, hence 10: with two numeric ids the header
        // is 32 bytes and the language is at 22.
        resource.language = field(bytes, at + headerSize - 10, 2);
        // Must come before subspan, whose behaviour is undefined for a range outside the bytes.
        if (at + headerSize + dataSize > bytes.size()) {
            ADD_FAILURE() << "entry at byte " << at << " runs past the end";
            break;
        }
        resource.data = bytes.subspan(at + headerSize, dataSize);
        if (at == 0) {
            EXPECT_EQ(dataSize, 0u) << "the marker entry";
            EXPECT_EQ(resource.type.number, 0u) << "the marker entry";
        } else {
            resources.push_back(resource);
        }
        at = alignedTo4(at + headerSize + dataSize);
    }
    return resources;
}

// A node of the version block: length, value length, type (1 for text),
// key, its value and its children, each part on a 4-byte boundary.
struct VersionNode {
    std::string key;
    std::uint32_t type = 0;
    std::span<const unsigned char> value;
    std::vector<VersionNode> children;
    // Covers the node with its key, value and children, but not the padding after it; the parent
    // rounds up from here to find the next sibling.
    std::size_t length = 0;
};

// Works with offsets into the whole block, also when it calls itself for a child, so that all
// rounding to 4 bytes is measured from the same origin.
VersionNode parseVersionNode(std::span<const unsigned char> block, std::size_t start) {
    VersionNode node;
    node.length = field(block, start, 2);
    const std::size_t valueLength = field(block, start + 2, 2);
    node.type = field(block, start + 4, 2);
    std::size_t at = start + 6;
    node.key = utf16At(block, at, &at);
    at = alignedTo4(at);
    // The length of a text value counts UTF-16 units and that of a binary value counts bytes, so a
    // text of 5 units takes 10 bytes.
    const std::size_t valueBytes = node.type == 1 ? 2 * valueLength : valueLength;
    const std::size_t end = start + node.length;
    if (end > block.size() || at + valueBytes > end) {
        ADD_FAILURE() << "version node \"" << node.key << "\" at byte " << start << " runs past its end";
        return node;
    }
    node.value = block.subspan(at, valueBytes);
    // Children start after the padded value and run up to the node's end. For the root, 6 bytes of
    // lengths and type and 32 of key reach 38, padded to 40; the 52-byte value then puts the first
    // child at 92. A recorded failure stops the walk, since a bad child's length cannot lead to
    // the next one.
    for (at = alignedTo4(at + valueBytes); at < end && !testing::Test::HasFailure(); at = alignedTo4(at + node.children.back().length)) {
        node.children.push_back(parseVersionNode(block, at));
    }
    return node;
}

const std::vector<Resource>& compiledResources() {
    // Static and declared before the resources, because their data are views into it. Reading and
    // parsing happen once, so a parse failure is reported in the test that asks first.
    static const Bytes bytes = readFile(WINDOWS_RES_FILE);
    static const std::vector<Resource> resources = parseRes(bytes);
    return resources;
}

// Returns the first resource of that numeric type, or null if there is none; the pointer stays
// good because the list is static and does not change.
const Resource* find(std::uint16_t type) {
    const auto& all = compiledResources();
    const auto it = std::ranges::find_if(all, [&](const Resource& r) { return r.type.text.empty() && r.type.number == type; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace

TEST(WindowsResources, AreExactlyTheIconTheGroupIconAndTheVersion) {
    struct Expected {
        std::uint32_t type, name, language;
        std::size_t size;
    };
    // In file order. The language 1033 is 0x0409, the same number that the translation in the
    // version block carries.
    const Expected expected[] = {
        {kIcon, 30001, 0, 688'336},
        {kGroupIcon, 1, 0, 20},
        {kVersion, 1, 1033, 480},
    };
    const auto& resources = compiledResources();
    // Fatal because the loop uses the index of a resource for the expected table too.
    ASSERT_EQ(resources.size(), std::size(expected));
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const Resource& r = resources[i];
        SCOPED_TRACE("resource " + std::to_string(i));
        EXPECT_TRUE(r.type.text.empty() && r.name.text.empty()) << "named by text";
        EXPECT_EQ(r.type.number, expected[i].type);
        EXPECT_EQ(r.name.number, expected[i].name);
        EXPECT_EQ(r.language, expected[i].language);
        EXPECT_EQ(r.data.size(), expected[i].size);
    }
}

TEST(WindowsResources, IconIsTheIconFileFromByte22) {
    const Resource* icon = find(kIcon);
    ASSERT_NE(icon, nullptr);
    const Bytes file = readFile(APP_ICON_FILE);
    // Keeps the subspan within the file and rules out a match of two empty ranges. The 22 bytes
    // are the icon file's 6-byte header and its single 16-byte entry.
    ASSERT_GT(file.size(), 22u);
    EXPECT_TRUE(std::ranges::equal(icon->data, std::span(file).subspan(22)));
}

// The last field is the link to the image: it must equal the icon resource's name, as "bytes" must
// equal its size. The 6-byte header and one 14-byte entry make up the 20 bytes of this resource.
TEST(WindowsResources, GroupIconListsIcon30001) {
    const Resource* group = find(kGroupIcon);
    ASSERT_NE(group, nullptr);
    constexpr Field kFields[] = {
        {"reserved", 0, 2, 0},      {"type", 2, 2, 1},         {"entry count", 4, 2, 1},
        {"width", 6, 1, 200},       {"height", 7, 1, 226},     {"colour count", 8, 1, 0},
        {"entry reserved", 9, 1, 0}, {"planes", 10, 2, 1},     {"bits per pixel", 12, 2, 24},
        {"bytes", 14, 4, 688'336},  {"icon id", 18, 2, 30001},
    };
    expectFields(group->data, kFields);
}

class VersionBlock : public testing::Test {
protected:
    void SetUp() override {
        const Resource* version = find(kVersion);
        ASSERT_NE(version, nullptr);
        root = parseVersionNode(version->data, 0);
        // The parser reports trouble without stopping the test, so this turns it into a fatal
        // failure, and the test bodies do not run on a half-read tree. The count after it lets
        // them index both children.
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(root.children.size(), 2u);
    }
    VersionNode root;
};

TEST_F(VersionBlock, FixedPartReadsVersion1000ForAnApplication) {
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // Equal to the size of the whole resource, so the root node leaves no bytes over.
    EXPECT_EQ(root.length, 480u);
    ASSERT_EQ(root.value.size(), 52u);
    // Thirteen 4-byte fields fill the 52 bytes. A version takes two of them with two 16-bit parts
    // in each, so 0x00010000 followed by 0 reads 1.0.0.0.
    constexpr Field kFields[] = {
        {"signature", 0, 4, 0xFEEF04BD},
        {"structure version", 4, 4, 0x00010000},
        {"file version 1.0", 8, 4, 0x00010000},
        {"file version .0.0", 12, 4, 0},
        {"product version 1.0", 16, 4, 0x00010000},
        {"product version .0.0", 20, 4, 0},
        {"file flags mask", 24, 4, 0},
        {"file flags", 28, 4, 0},
        {"operating system", 32, 4, 4},
        {"file type", 36, 4, 1},
        {"file subtype", 40, 4, 0},
        {"file date, high", 44, 4, 0},
        {"file date, low", 48, 4, 0},
    };
    expectFields(root.value, kFields);
}

TEST_F(VersionBlock, FirstChildIsTheOneTranslation) {
    const VersionNode& var = root.children[0];
    EXPECT_EQ(var.key, "VarFileInfo");
    ASSERT_EQ(var.children.size(), 1u);
    const VersionNode& translation = var.children[0];
    EXPECT_EQ(translation.key, "Translation");
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(field(translation.value, 0, 2), 0x0409u);
    EXPECT_EQ(field(translation.value, 2, 2), 1200u);
}

TEST_F(VersionBlock, SecondChildHoldsTheFiveStringsInOrder) {
    const VersionNode& strings = root.children[1];
    EXPECT_EQ(strings.key, "StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    const VersionNode& table = strings.children[0];
    // The translation's two numbers written as hexadecimal text: 0409 for the language and 04B0,
    // which is 1200, for the code page. The two have to agree.
    EXPECT_EQ(table.key, "040904B0");

    const std::pair<std::string, std::string> expected[] = {
        {"ProductName", "The Times Table"}, {"FileVersion", "1.00"}, {"ProductVersion", "1.00"},
        {"InternalName", "times"},          {"OriginalFilename", "times.exe"},
    };
    ASSERT_EQ(table.children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const VersionNode& string = table.children[i];
        EXPECT_EQ(string.key, expected[i].first);
        EXPECT_EQ(string.type, 1u) << string.key << " is text";
        EXPECT_EQ(utf16At(string.value, 0), expected[i].second) << string.key;
    }
}
