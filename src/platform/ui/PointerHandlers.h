#pragma once
#include <vector>

#include "platform/ui/PointerEventData.h"

namespace engine {

class GameObject;
class IDragHandler;

// What a finger does to a widget's object, run the same way by the by-path calls of UI and by
// the event system that routes real fingers.
class PointerHandlers {
public:
    // Presses the object's button, or taps its toggle; the object's pointer-click listeners run
    // after the toggle flips, or alone on an object with neither. False when nothing took it.
    static bool Click(GameObject& object);
    // A finger pressing or lifting on the object; false when it has no pointer events.
    static bool Down(GameObject& object);
    static bool Up(GameObject& object);

    enum class DragPhase { Begin, Move, End };
    // The object's enabled drag handlers, in component order.
    static std::vector<IDragHandler*> DragHandlersOf(const GameObject& object);
    // Hands one event of a drag to them; false when there are none.
    static bool Drag(GameObject& object, DragPhase phase, const PointerEventData& data);
};

}  // namespace engine
