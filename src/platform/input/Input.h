#pragma once
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels from the lower left
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard, touch and motion input, fed per frame by the runner or by tests: a key pressed now counts as
// pressed in the next frame (GetKeyDown true for that one frame).
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static void PressKey(KeyCode key);    // down in the next frame, up in the one after
    static void HoldKey(KeyCode key);     // down from the next frame until released
    static void ReleaseKey(KeyCode key);

    // The touches of this frame, in the order fed.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Fingers on the screen from the next frame on: a new id begins, a known one moves or
    // stays; fingers left out end (reported once as ended, then gone).
    static void SetFingers(const std::vector<Touch>& fingers);

    // The device's acceleration in g (shakes), from the next frame on.
    static Vector3 acceleration();
    static void SetAcceleration(const Vector3& a);
};

}  // namespace engine
