/*
 * Copies the frame GL has drawn into memory, from where single pixels can be sampled or the whole
 * written out as a PNG. The buffer keeps GL's row order, so At indexes it directly and SavePng
 * turns the rows over.
 */
#include "platform/window/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

namespace engine {

FrameCapture FrameCapture::ReadBackBuffer(int width, int height) {
    FrameCapture capture;
    capture.width_ = width;
    capture.height_ = height;
    capture.rgba_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glReadBuffer(GL_BACK);
    // Rows must follow each other without padding, as At and SavePng compute offsets from the
    // width alone; an alignment of 8 would pad rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, capture.rgba_.data());
    return capture;
}

Color FrameCapture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Black();
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool FrameCapture::SavePng(const std::string& path, std::string& error) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* line = pixels + static_cast<std::size_t>(y) * surface->pitch;
        std::memcpy(line, &rgba_[static_cast<std::size_t>(height_ - 1 - y) * row], row);
        for (std::size_t x = 3; x < row; x += 4) line[x] = 255;  // the frame is opaque
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
