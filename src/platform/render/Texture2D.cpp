/*
 * Reads a PNG's size from its first 24 bytes without decoding pixels. Members change only after
 * every check has passed, so a refused image leaves the texture intact.
 */
#include "platform/render/Texture2D.h"

#include <cstdint>

namespace engine {

namespace {
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast stops bytes of 0x80 and above from sign-extending over the higher bits; 00 00 01 00
    // reads as 256.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
}  // namespace

bool Texture2D::LoadImage(std::string_view png) {
    // Signature, then the header chunk: length 13, "IHDR", width and height.
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 8;
    // The length test must come first, as the reads at 8, 16 and 20 do not check bounds.
    if (png.size() < kHeaderEnd || !png.starts_with(kPngSignature) || BigEndian32(png, 8) != 13 ||
        png.substr(12, 4) != "IHDR")
        return false;
    const std::uint32_t width = BigEndian32(png, 16);
    const std::uint32_t height = BigEndian32(png, 20);
    // The format allows 1 to 2^31 - 1 pixels a side.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return false;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    encoded_ = png;
    ++version_;
    return true;
}

}  // namespace engine
