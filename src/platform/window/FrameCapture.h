#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

// The pixels of a drawn frame, read back from the GPU.
class FrameCapture {
public:
    // The back buffer of the current context, `width` x `height` pixels: call after drawing and
    // before the swap.
    static FrameCapture ReadBackBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y) from the lower left, as the engine counts screen positions; black off
    // the frame.
    Color At(int x, int y) const;
    // Writes a PNG file (rows from the top, as image files keep them); false with `error` set
    // when it cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;  // rows from the bottom, as GL reads them
};

}  // namespace engine
