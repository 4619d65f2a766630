#pragma once

struct SDL_Window;

namespace engine {

// Notices when the X display of a window goes away (the server quit or the connection broke).
// Xlib's answer to a broken connection is to end the process, so the watch looks at the
// connection itself before each use of the window, and marks the display lost where Xlib finds
// it broken in the middle of one.
class DisplayWatch {
public:
    // Watches the display of `window`; nothing happens for a display that is not X11.
    void Watch(SDL_Window* window);
    // Whether the display is gone: the connection has closed, or Xlib found it broken.
    bool Lost();

private:
    static void OnConnectionLost(void* display, void* watch);
    int connection_ = -1;
    bool lost_ = false;
};

}  // namespace engine
