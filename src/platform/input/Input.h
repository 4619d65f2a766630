#pragma once
#include "platform/input/KeyCode.h"

namespace engine {

// Keyboard input, fed per frame by the runner or by tests: a key pressed now counts as
// pressed in the next frame (GetKeyDown true for that one frame).
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static void PressKey(KeyCode key);    // down in the next frame, up in the one after
    static void HoldKey(KeyCode key);     // down from the next frame until released
    static void ReleaseKey(KeyCode key);
};

}  // namespace engine
