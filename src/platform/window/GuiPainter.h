#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Painter;
class SpriteLibrary;

// Draws what the last immediate-mode GUI pass recorded (debug menus, the console, information
// boxes) over everything else, at the rectangles, font sizes and colours its callers gave:
// boxes, buttons, toggles and windows on a plain dark skin, labels bare. Lower depths on top.
class GuiPainter {
public:
    // Images of controls (the console's check marks) are `imageFolder`/<name>.bytes.
    GuiPainter(Painter& painter, SpriteLibrary& images, std::string imageFolder)
        : painter_(painter), images_(images), imageFolder_(std::move(imageFolder)) {}
    void Paint(int screenHeight);

private:
    Painter& painter_;
    SpriteLibrary& images_;
    std::string imageFolder_;
    std::vector<std::size_t> order_;  // reused from frame to frame
};

}  // namespace engine
