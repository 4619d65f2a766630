#pragma once

struct SDL_Window;

namespace engine {

// Notices when the X display of a window goes away (the server quit or the connection broke).
// Xlib's default answer is to end the process; this one marks the display lost instead, so that
// the run goes on headless.
class DisplayWatch {
public:
    // Watches the display of `window`; nothing happens for a display that is not X11.
    void Watch(SDL_Window* window);
    bool lost() const { return lost_; }

private:
    static void OnConnectionLost(void* display, void* watch);
    bool lost_ = false;
};

}  // namespace engine
