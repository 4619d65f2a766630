#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace engine {

class GameObject;
class RectTransform;

// Finds the widget a finger lands on: the topmost active object whose rectangle as drawn
// (RectTransform::ShownRectangle, scale included) holds the point and that catches fingers.
// Widgets lie in the order they are drawn (WidgetOrder). What catches a finger:
// - an interactable selectable (button, toggle, slider, input field), pointer-event bindings or
//   a drag handler, which take pointer events;
// - an image with `raycastTarget` on, which blocks what lies behind it (a panel, the offer
//   windows' input block) whether or not it takes events itself (an icon on a button);
// nothing at all under a canvas group whose `blocksRaycasts` is off, which lets fingers through,
// nor where a clip above the object hides it (RectClip);
// nor an object with graphics of its own that are all switched off or no raycast targets (a
// button hidden by switching its image off); nor texts and bare rectangles, nor a selectable
// that cannot be worked with no image of its own. An object with no graphic at all is hit by
// what it holds.
class UIRaycaster {
public:
    GameObject* Hit(Vector2 screenPoint);

    // Whether `object` catches a finger at all (its rectangle aside).
    static bool CatchesFingers(const GameObject& object);

private:
    // The drawing order changes only when objects come, go, move in the hierarchy or change
    // their active state, which the world's lookup epoch follows.
    void Refresh();

    std::vector<Ref<RectTransform>> backToFront_;
    std::vector<GameObject*> roots_;  // reused from refresh to refresh
    std::optional<std::uint64_t> epoch_;
};

}  // namespace engine
