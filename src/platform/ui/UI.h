#pragma once
#include <string>

#include "platform/math/Vector2.h"

namespace engine {

class Button;

// Reaching widgets the way a player does: by the object path of their game object.
class UI {
public:
    // The button on the active object at `path` ("Canvas/Menu/Play"), or null.
    static Button* FindButton(const std::string& path);
    // Presses the button at `path`, or taps the toggle there (its pointer-click listeners run
    // after it flips); false when there is neither or it cannot be pressed now.
    static bool Click(const std::string& path);
    // A finger pressing or lifting on the widget at `path`; false when it has no pointer events.
    static bool PointerDown(const std::string& path);
    static bool PointerUp(const std::string& path);

    // A finger dragging across the widget at `path`: it goes down at a screen position, moves
    // to others and lifts. The drag handlers of the object follow it; false when it has none
    // (BeginDrag) or no drag of it is under way (Drag, EndDrag).
    static bool BeginDrag(const std::string& path, Vector2 position);
    static bool Drag(const std::string& path, Vector2 position);
    static bool EndDrag(const std::string& path, Vector2 position);
};

}  // namespace engine
