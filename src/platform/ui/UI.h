#pragma once
#include <string>

namespace engine {

class Button;

// Reaching widgets the way a player does: by the object path of their game object.
class UI {
public:
    // The button on the active object at `path` ("Canvas/Menu/Play"), or null.
    static Button* FindButton(const std::string& path);
    // Presses the button at `path`; false when there is none or it cannot be pressed now.
    static bool Click(const std::string& path);
    // A finger pressing or lifting on the widget at `path`; false when it has no pointer events.
    static bool PointerDown(const std::string& path);
    static bool PointerUp(const std::string& path);
};

}  // namespace engine
