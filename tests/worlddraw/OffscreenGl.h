#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

struct SDL_Window;

namespace worlddraw_tests {

// An SDL window's OpenGL 3.3 core context, made current, drawing into an offscreen framebuffer
// of the given size (colour and depth) whose pixels can be read back. The window is hidden unless
// it is to show what was drawn.
class OffscreenGl {
public:
    enum class Window { Hidden, Shown };
    OffscreenGl(int width, int height, Window window = Window::Hidden);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    // Why there is no context; empty when there is one.
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the framebuffer back; At then answers from that copy.
    void Read();
    // The pixel at (x, y) from the lower left, as the engine counts screen positions.
    engine::Color At(int x, int y) const;
    // Writes what was read to a PNG file (rows from the top, as image files keep them).
    bool SavePng(const std::string& path) const;
    // Copies what was drawn to the shown window and swaps it onto the screen, without waiting for
    // the display's refresh.
    void Present();
    // The driver, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string renderer() const;

private:
    int width_, height_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace worlddraw_tests
