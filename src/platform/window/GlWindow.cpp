#include "platform/window/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {
std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height, bool vsync,
                                         std::string& error) {
    // Touches come as fingers of their own, not also as a mouse; the screensaver follows the
    // game's never-sleep switch rather than SDL's default.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("no video");
        return nullptr;
    }
    std::unique_ptr<GlWindow> window(new GlWindow);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the world's models hide one another
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window->window_) {
        error = SdlError("no window");
        return nullptr;
    }
    window->watch_.Watch(window->window_);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = SdlError("no OpenGL 3.3 core context");
        return nullptr;
    }
    // Late swap tearing where the driver has it, else plain vsync; the clock paces the rest.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
    return window;
}

GlWindow::~GlWindow() {
    if (abandoned_) return;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::MakeCurrent() {
    if (!abandoned_) SDL_GL_MakeCurrent(window_, context_);
}

std::string GlWindow::Description() const {
    const auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace engine
