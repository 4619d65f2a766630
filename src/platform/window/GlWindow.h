#pragma once
#include <memory>
#include <string>

#include "platform/window/DisplayWatch.h"

struct SDL_Window;

namespace engine {

// An SDL window with an OpenGL 3.3 core context, made current on this thread.
class GlWindow {
public:
    // Nothing, with `error` set, when SDL's video, the window or the context cannot be had.
    static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height, bool vsync,
                                          std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The size of what is drawn, in pixels.
    void DrawableSize(int& width, int& height) const;
    void Swap();
    // Makes its context the one GL calls go to (another window may have taken it).
    void MakeCurrent();
    // The driver's name and version, for the log.
    std::string Description() const;
    // Whether the display went away (after which nothing may be asked of it).
    bool displayLost() { return watch_.Lost(); }
    // Stops touching the display (it went away): nothing is freed through it any more.
    void Abandon() { abandoned_ = true; }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool abandoned_ = false;
    DisplayWatch watch_;
};

}  // namespace engine
