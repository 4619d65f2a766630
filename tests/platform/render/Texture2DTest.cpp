/*
 * Feeds small hand-built PNG headers and broken variants to a texture and checks that a load
 * either takes over size, bytes and version together or changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Texture2D.h"

namespace {

using engine::Texture2D;

// A PNG signature and header chunk for an image of the given size (the rest is not read).
std::string PngHeader(unsigned width, unsigned height, unsigned length = 13, const char* type = "IHDR") {
    // PNG stores numbers with the high byte first, so 16 becomes 00 00 00 10.
    auto be32 = [](unsigned v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The lengths are explicit because a plain C string would end at the first zero byte of the
    // tail.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(length) + type + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

TEST(Texture2D, APngImageGivesItsSizeAnythingElseLeavesTheTextureAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"png", PngHeader(16, 9), true},
        {"empty", "", false},
        {"text", "not an image at all, just words", false},
        {"cut short", PngHeader(16, 9).substr(0, 20), false},
        {"zero width", PngHeader(0, 9), false},
        {"width beyond the format", PngHeader(0x80000000u, 9), false},
        {"another chunk first", PngHeader(16, 9, 13, "gAMA"), false},
    };
    for (const Case& c : cases) {
        // The starting size differs from 16 x 9, so a refused image that still altered the texture
        // shows. The image cut to 20 bytes ends right after the width: 8 signature, 4 length, 4
        // type, 4 width.
        Texture2D texture(200, 200);
        EXPECT_EQ(texture.LoadImage(c.bytes), c.loads) << c.name;
        EXPECT_EQ(texture.width(), c.loads ? 16 : 200) << c.name;
        EXPECT_EQ(texture.height(), c.loads ? 9 : 200) << c.name;
        EXPECT_EQ(texture.encoded(), c.loads ? c.bytes : "") << c.name;
        EXPECT_EQ(texture.version(), c.loads ? 1u : 0u) << c.name;
    }
}

}  // namespace
