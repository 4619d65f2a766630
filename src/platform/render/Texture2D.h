#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An image of a given size. Nothing is drawn, so a loaded image keeps its encoded bytes and
// takes the size its header gives.
class Texture2D {
public:
    Texture2D(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The encoded image last loaded; empty while the texture is blank.
    const std::string& encoded() const { return encoded_; }
    // Counts the images loaded into it, so that a copy made elsewhere (on the GPU) knows it is stale.
    std::uint64_t version() const { return version_; }

    // Takes a PNG image: the texture gets its size and bytes. Anything else leaves the texture
    // as it was and answers false.
    bool LoadImage(std::string_view png);

    std::string name;

private:
    int width_;
    int height_;
    std::string encoded_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
