#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace engine {

// One finger as the event system follows it, from the frame it goes down to the frame it lifts.
struct PointerPress {
    int fingerId = 0;
    bool onGui = false;            // the immediate-mode GUI took it
    Ref<GameObject> receiver;      // its pointer-down, pointer-up and click; let go when a drag takes over
    Ref<GameObject> dragReceiver;  // the drag handlers or slider that follow it, if any
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
};

}  // namespace engine
