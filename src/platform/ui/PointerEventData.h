#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// A pointer event as the UI hands it to a widget: positions in screen pixels from the lower left.
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // its move since the last event of this drag
    Vector2 pressPosition;  // where the drag began
};

}  // namespace engine
