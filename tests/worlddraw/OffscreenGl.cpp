/*
 * Opens an SDL window with a GL context, builds a framebuffer in it and carries the drawn pixels
 * out. Read copies them into `pixels_`, which At and SavePng use, so it has to come before them;
 * Present copies the framebuffer to the window instead. The constructor leaves the framebuffer
 * bound, and Read and Present count on that binding. A failed setup is kept in `error_`, which
 * callers check before anything else.
 */
#include "OffscreenGl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace worlddraw_tests {

OffscreenGl::OffscreenGl(int width, int height, Window window) : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // SDL takes these attributes into account when the window and context are created, so they are
    // set beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const bool shown = window == Window::Shown;
    // A hidden window can stay at 16 x 16 because drawing goes to the framebuffer; a shown one
    // needs the full size, since Present copies pixel for pixel.
    window_ = SDL_CreateWindow("world drawing", 0, 0, shown ? width : 16, shown ? height : 16,
                               SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
    // A failed window leaves the context null too, so one check covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        error_ = std::string("GL 3.3 core context: ") + SDL_GetError();
        return;
    }
    SDL_GL_SetSwapInterval(0);
    glGenFramebuffers(1, &framebuffer_);
    // GL_FRAMEBUFFER binds for drawing and reading at once, so glReadPixels later reads what was
    // drawn here.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        error_ = "incomplete framebuffer";
}

OffscreenGl::~OffscreenGl() {
    // The GL objects go while their context still exists, and the context before its window. After
    // a failed setup the missing parts are skipped.
    if (context_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up to the end of the process: closing the display would unload the GL
    // driver, whose per-process state LeakSanitizer could then no longer tell by its library.
}

void OffscreenGl::Read() {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    // Rows are stored without padding, as the index sums in At and SavePng assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

bool OffscreenGl::SavePng(const std::string& path) const {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return false;
    const auto row = static_cast<std::size_t>(width_) * 4;
    // GL's first row is the lowest, so image row 0 takes row height - 1. The surface's rows are
    // stepped by its pitch, which may exceed the bytes of a row.
    for (int y = 0; y < height_; ++y)
        std::copy_n(
            &pixels_[row * static_cast<std::size_t>(height_ - 1 - y)], row,
            static_cast<std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch);
    const bool saved = IMG_SavePNG(image, path.c_str()) == 0;
    SDL_FreeSurface(image);
    return saved;
}

void OffscreenGl::Present() {
    // Only the draw target moves to the window; the framebuffer remains the read source of the
    // copy. Both are bound to the framebuffer again afterwards, ready for the next frame.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

std::string OffscreenGl::renderer() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

engine::Color OffscreenGl::At(int x, int y) const {
    // Coordinates outside the image answer with the nearest edge pixel: x = -3 reads column 0.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                     4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace worlddraw_tests
