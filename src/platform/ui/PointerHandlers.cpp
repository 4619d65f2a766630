/*
 * Finds what an object carries for pointer input and runs it: its button, toggle, listeners or
 * drag handlers. Click, Down and Up report whether something took the event, and the by-path calls
 * of UI pass that result on. Drag looks the handlers up again through DragHandlersOf at each
 * phase, so a handler disabled between two phases misses the later one.
 */
#include "platform/ui/PointerHandlers.h"

#include "platform/core/GameObject.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

PointerEvents* PointerEventsOf(GameObject& object) {
    auto* events = object.GetComponent<PointerEvents>();
    return events && events->isActiveAndEnabled() ? events : nullptr;
}

}  // namespace

bool PointerHandlers::Click(GameObject& object) {
    // A button decides alone: when its Press refuses, the click is not offered to a toggle or to
    // listeners on the same object.
    if (auto* button = object.GetComponent<Button>()) return button->Press();
    auto* toggle = object.GetComponent<Toggle>();
    // Press also returns true for a toggle that its group keeps on, so the listeners still run
    // then.
    if (toggle && !toggle->Press()) return false;
    auto* events = PointerEventsOf(object);
    if (events) events->onPointerClick.Invoke();
    return toggle || events;
}

bool PointerHandlers::Down(GameObject& object) {
    auto* events = PointerEventsOf(object);
    if (events) events->onPointerDown.Invoke();
    return events != nullptr;
}

bool PointerHandlers::Up(GameObject& object) {
    auto* events = PointerEventsOf(object);
    if (events) events->onPointerUp.Invoke();
    return events != nullptr;
}

std::vector<IDragHandler*> PointerHandlers::DragHandlersOf(const GameObject& object) {
    std::vector<IDragHandler*> handlers;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->isActiveAndEnabled())
            handlers.push_back(h);
    return handlers;
}

bool PointerHandlers::Drag(GameObject& object, DragPhase phase, const PointerEventData& data) {
    const std::vector<IDragHandler*> handlers = DragHandlersOf(object);
    for (IDragHandler* h : handlers) {
        switch (phase) {
            case DragPhase::Begin:
                h->OnBeginDrag(data);
                break;
            case DragPhase::Move:
                h->OnDrag(data);
                break;
            case DragPhase::End:
                h->OnEndDrag(data);
                break;
        }
    }
    return !handlers.empty();
}

}  // namespace engine
