#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// An image as RGBA bytes with its rows from the bottom, as GL takes a texture whose v runs up.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // A PNG (or any format SDL2_image reads); nothing when the bytes are not an image it reads.
    static std::optional<RgbaImage> Decode(std::string_view encoded);
};

}  // namespace engine
