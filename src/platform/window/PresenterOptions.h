#pragma once
#include <string>

namespace engine {

// How the runner wants the game shown.
struct PresenterOptions {
    bool headless = false;  // never open a window
    int width = 1280;       // the window's size at the start
    int height = 720;
    bool fast = false;      // the fast clock: draw at most 60 frames a real second, no vsync
    std::string assetsDir;  // the sprites are Resources/Sprites/<name>.png in it
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string screenshot;  // a PNG of the last drawn frame, written when the run ends
};

}  // namespace engine
