#pragma once
#include "platform/math/Vector2.h"

namespace engine {

class GameObject;

// Turns the fingers of engine::Input into widget events, as a phone's UI does. A finger that
// goes down on a control of the immediate-mode GUI belongs to the GUI, drawn over everything.
// Otherwise it lands on the widget under it (UIRaycaster), and its receiver is that widget or,
// when the widget only blocks (an icon, a picture), the nearest parent that takes pointer events:
// - going down: the receiver's pointer-down listeners run, and a slider takes the value there;
// - moving more than kDragThreshold pixels from where it went down: the nearest drag handler or
//   slider of the widget and its parents follows it from that point; when that is not the
//   receiver, the receiver is let go (its pointer-up listeners run, it is not clicked), as a
//   swipe across a button on a scrolling strip does;
// - lifting: the receiver's pointer-up listeners run, it is clicked (a button pressed, a toggle
//   flipped) when the finger lifts over it, and a drag ends.
// These are the handlers that UI's by-path calls run. Fingers are routed independently, several
// at once. The engine runs it once a frame, right after the frame's input is read, so it works
// the same in a window and headless.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10;

    static void Process();

    // What a finger going down at `screenPoint` (pixels from the lower left) would press: the
    // receiver of the widget there; null over a GUI control or where nothing takes it.
    static GameObject* ReceiverAt(Vector2 screenPoint);
};

}  // namespace engine
