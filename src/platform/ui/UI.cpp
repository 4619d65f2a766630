/*
 * Looks the object up by path at each call and passes the event to PointerHandlers; a path that
 * finds nothing gives false or null. Clicks and presses keep no state here. A drag does: BeginDrag
 * stores its target and positions in the per-run DragState, and Drag and EndDrag are accepted
 * while their path still leads to that target.
 */
#include "platform/ui/UI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Widgets.h"

namespace engine {

Button* UI::FindButton(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

bool UI::Click(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && PointerHandlers::Click(*o);
}

bool UI::PointerDown(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && PointerHandlers::Down(*o);
}

bool UI::PointerUp(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && PointerHandlers::Up(*o);
}

namespace {

// The drag under way by path: one at a time.
struct DragState {
    Ref<GameObject> target;
    Vector2 pressPosition;
    Vector2 lastPosition;
};

// Sends one event of the drag at `path` to the object's handlers; false when it is not the
// object being dragged.
bool DeliverDrag(const std::string& path, Vector2 position, PointerHandlers::DragPhase phase) {
    auto& drag = PerRun<DragState>();
    GameObject* o = GameObject::Find(path);
    if (!o || drag.target != o) return false;
    // The delta needs the old lastPosition, so that is updated afterwards: a drag begun at x 10
    // and moved to 25, then 30, reports 15, then 5.
    const PointerEventData data{position, position - drag.lastPosition, drag.pressPosition};
    drag.lastPosition = position;
    // The result is ignored, so the drag goes on even if its handlers have been disabled since it
    // began.
    PointerHandlers::Drag(*o, phase, data);
    return true;
}

}  // namespace

bool UI::BeginDrag(const std::string& path, Vector2 position) {
    GameObject* o = GameObject::Find(path);
    if (!o || PointerHandlers::DragHandlersOf(*o).empty()) return false;
    // Both positions start at the press point, which gives the Begin event a zero delta.
    PerRun<DragState>() = {o, position, position};
    return DeliverDrag(path, position, PointerHandlers::DragPhase::Begin);
}

bool UI::Drag(const std::string& path, Vector2 position) {
    return DeliverDrag(path, position, PointerHandlers::DragPhase::Move);
}

bool UI::EndDrag(const std::string& path, Vector2 position) {
    const bool ended = DeliverDrag(path, position, PointerHandlers::DragPhase::End);
    if (ended) PerRun<DragState>().target = nullptr;
    return ended;
}

}  // namespace engine
