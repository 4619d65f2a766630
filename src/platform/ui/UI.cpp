#include "platform/ui/UI.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Widgets.h"

namespace engine {

Button* UI::FindButton(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

bool UI::Click(const std::string& path) {
    if (Button* b = FindButton(path)) return b->Press();
    GameObject* o = GameObject::Find(path);
    auto* toggle = o ? o->GetComponent<Toggle>() : nullptr;
    if (!toggle || !toggle->Press()) return false;
    if (auto* events = o->GetComponent<PointerEvents>(); events && events->isActiveAndEnabled())
        events->onPointerClick.Invoke();
    return true;
}

namespace {

PointerEvents* PointerEventsAt(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    auto* events = o ? o->GetComponent<PointerEvents>() : nullptr;
    return events && events->isActiveAndEnabled() ? events : nullptr;
}

// The drag under way: one finger at a time.
struct DragState {
    Ref<GameObject> target;
    Vector2 pressPosition;
    Vector2 lastPosition;
};

std::vector<IDragHandler*> DragHandlersOf(GameObject& object) {
    std::vector<IDragHandler*> handlers;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->isActiveAndEnabled())
            handlers.push_back(h);
    return handlers;
}

// Sends one event of the drag at `path` to the object's handlers; false when it is not the
// object being dragged.
template <class Send>
bool DeliverDrag(const std::string& path, Vector2 position, Send send) {
    auto& drag = PerRun<DragState>();
    GameObject* o = GameObject::Find(path);
    if (!o || drag.target != o) return false;
    const PointerEventData data{position, position - drag.lastPosition, drag.pressPosition};
    drag.lastPosition = position;
    for (IDragHandler* h : DragHandlersOf(*o)) send(*h, data);
    return true;
}

}  // namespace

bool UI::PointerDown(const std::string& path) {
    auto* events = PointerEventsAt(path);
    if (events) events->onPointerDown.Invoke();
    return events != nullptr;
}

bool UI::PointerUp(const std::string& path) {
    auto* events = PointerEventsAt(path);
    if (events) events->onPointerUp.Invoke();
    return events != nullptr;
}

bool UI::BeginDrag(const std::string& path, Vector2 position) {
    GameObject* o = GameObject::Find(path);
    if (!o || DragHandlersOf(*o).empty()) return false;
    PerRun<DragState>() = {o, position, position};
    return DeliverDrag(path, position, [](IDragHandler& h, const PointerEventData& d) { h.OnBeginDrag(d); });
}

bool UI::Drag(const std::string& path, Vector2 position) {
    return DeliverDrag(path, position, [](IDragHandler& h, const PointerEventData& d) { h.OnDrag(d); });
}

bool UI::EndDrag(const std::string& path, Vector2 position) {
    const bool ended =
        DeliverDrag(path, position, [](IDragHandler& h, const PointerEventData& d) { h.OnEndDrag(d); });
    if (ended) PerRun<DragState>().target = nullptr;
    return ended;
}

}  // namespace engine
