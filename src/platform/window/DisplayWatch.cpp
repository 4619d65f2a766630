#include "platform/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace engine {

void DisplayWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads Xlib itself; take the handler setter from the copy it loaded (Xlib 1.7 and later).
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = void (*)(void*, void*);
    using SetHandler = void (*)(void*, Handler, void*);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorExitHandler")))
        set(info.info.x11.display, &DisplayWatch::OnConnectionLost, this);
    dlclose(xlib);
}

void DisplayWatch::OnConnectionLost(void*, void* watch) { static_cast<DisplayWatch*>(watch)->lost_ = true; }

}  // namespace engine
