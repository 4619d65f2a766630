#include "platform/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <sys/socket.h>

namespace engine {

void DisplayWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads Xlib itself; take the two calls from the copy it loaded (the handler needs Xlib 1.7).
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = void (*)(void*, void*);
    using SetHandler = void (*)(void*, Handler, void*);
    using ConnectionNumber = int (*)(void*);
    using SetIoHandler = void* (*)(int (*)(void*));
    // Xlib's own handler prints and ends the process; ours lets the exit handler below decide.
    if (auto setIo = reinterpret_cast<SetIoHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        setIo([](void*) { return 0; });
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorExitHandler")))
        set(info.info.x11.display, &DisplayWatch::OnConnectionLost, this);
    if (auto number = reinterpret_cast<ConnectionNumber>(dlsym(xlib, "XConnectionNumber")))
        connection_ = number(info.info.x11.display);
    dlclose(xlib);
}

bool DisplayWatch::Lost() {
    if (!lost_ && connection_ >= 0) {
        // The server's end closed: no more bytes will come, and the next request would fail.
        char byte = 0;
        lost_ = recv(connection_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }
    return lost_;
}

void DisplayWatch::OnConnectionLost(void*, void* watch) { static_cast<DisplayWatch*>(watch)->lost_ = true; }

}  // namespace engine
