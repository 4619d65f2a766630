/*
 * Turns the frame's touches into presses, drags and clicks on GUI controls or widgets. Each finger
 * that goes down gets a record in the per-run state, which fixes whether the GUI or a widget owns
 * it until it lifts; moves and lifts find the record by finger id and are ignored without one. A
 * finger can have two targets, one for press and click and one for dragging, and a drag that
 * starts on a different target takes the press away from the first.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/RunState.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerPress.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

struct EventSystemState {
    UIRaycaster raycaster;
    std::vector<PointerPress> presses;  // the fingers down, in the order they went down
};
EventSystemState& State() { return PerRun<EventSystemState>(); }

// The GUI counts from the upper left.
Vector2 GuiPoint(Vector2 screenPoint) {
    // On a screen 1080 high, y 1000 becomes 80.
    return {screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
}

// The search starts at the object itself, then climbs its parents, so the innermost match wins.
template <class Takes>
GameObject* NearestUp(GameObject& from, Takes takes) {
    for (Transform* t = &from.transform(); t; t = t->parent())
        if (takes(t->gameObject())) return &t->gameObject();
    return nullptr;
}

bool Enabled(const Component* c) { return c && c->isActiveAndEnabled(); }

// The object of `hit` or above it that takes the finger's press, lift and click. A selectable
// takes them also while it cannot be worked, so that it swallows them.
GameObject* ReceiverOf(GameObject& hit) {
    return NearestUp(hit, [](const GameObject& o) {
        return Enabled(o.GetComponent<Selectable>()) || Enabled(o.GetComponent<PointerEvents>()) ||
               !PointerHandlers::DragHandlersOf(o).empty();
    });
}

// Narrower than ReceiverOf, so the two can differ: for a button inside a list that handles drags,
// the button takes the press and the list takes the drag.
GameObject* DragReceiverOf(GameObject& hit) {
    return NearestUp(hit, [](const GameObject& o) {
        return Enabled(o.GetComponent<Slider>()) || !PointerHandlers::DragHandlersOf(o).empty();
    });
}

// The pointer goes into the vector, so it holds only until a press is added or removed.
PointerPress* PressOf(int fingerId) {
    auto& presses = State().presses;
    auto it = std::find_if(presses.begin(), presses.end(),
                           [&](const PointerPress& p) { return p.fingerId == fingerId; });
    return it == presses.end() ? nullptr : &*it;
}

void Press(const Touch& touch) {
    auto& s = State();
    // Drops a record left by an earlier touch with the same id, so that a finger has one at most.
    std::erase_if(s.presses, [&](const PointerPress& p) { return p.fingerId == touch.fingerId; });
    PointerPress press;
    press.fingerId = touch.fingerId;
    press.pressPosition = press.lastPosition = touch.position;
    // The GUI is asked first. If it takes the finger, no widget is looked up and both receivers
    // stay empty.
    press.onGui = GUI::FingerDown(touch.fingerId, GuiPoint(touch.position));
    if (!press.onGui)
        if (GameObject* hit = s.raycaster.Hit(touch.position)) {
            press.receiver = ReceiverOf(*hit);
            press.dragReceiver = DragReceiverOf(*hit);
        }
    s.presses.push_back(press);
    if (GameObject* receiver = press.receiver.Get()) {
        PointerHandlers::Down(*receiver);
        // A slider jumps to the finger at once, without waiting for the drag threshold.
        if (auto* slider = receiver->GetComponent<Slider>()) slider->SetValueAt(touch.position);
    }
}

void FollowDrag(PointerPress& press, GameObject& dragged, PointerHandlers::DragPhase phase,
                Vector2 position) {
    // The step is measured from the last reported position, so it must be computed before that
    // position is overwritten.
    const PointerEventData data{position, position - press.lastPosition, press.pressPosition};
    press.lastPosition = position;
    if (auto* slider = dragged.GetComponent<Slider>(); slider && phase == PointerHandlers::DragPhase::Move)
        slider->SetValueAt(position);
    PointerHandlers::Drag(dragged, phase, data);
}

void Move(const Touch& touch) {
    PointerPress* press = PressOf(touch.fingerId);
    if (!press) return;
    if (press->onGui) {
        GUI::FingerMove(touch.fingerId, GuiPoint(touch.position));
        return;
    }
    GameObject* dragged = press->dragReceiver.Get();
    if (!dragged) return;
    if (!press->dragging) {
        // A finger exactly at the threshold has not begun a drag. Once dragging is set the
        // distance is no longer tested, so moving back to the start does not end the drag.
        if (Vector2::Distance(touch.position, press->pressPosition) <= EventSystem::kDragThreshold) return;
        press->dragging = true;
        // The drag begins where the finger went down, so that it follows the whole swipe.
        FollowDrag(*press, *dragged, PointerHandlers::DragPhase::Begin, press->pressPosition);
        // The pressed object is let go without a click, and the receiver is cleared so that
        // Release sends it neither a second Up nor a Click. When one object takes both roles it
        // stays pressed until the finger lifts.
        if (press->receiver != dragged)
            if (GameObject* letGo = std::exchange(press->receiver, nullptr).Get())
                PointerHandlers::Up(*letGo);
    }
    // Also runs for the move that began the drag. If a finger pressed at x 100 passes the
    // threshold at 130, Begin reports 100 with no step and this call reports 130 with a step of
    // 30.
    FollowDrag(*press, *dragged, PointerHandlers::DragPhase::Move, touch.position);
}

void Release(const Touch& touch) {
    auto& presses = State().presses;
    auto it = std::find_if(presses.begin(), presses.end(),
                           [&](const PointerPress& p) { return p.fingerId == touch.fingerId; });
    if (it == presses.end()) return;
    // Copied and erased first, so the record is already gone when the handlers below run.
    PointerPress press = *it;
    presses.erase(it);
    if (press.onGui) {
        GUI::FingerUp(touch.fingerId, GuiPoint(touch.position));
        return;
    }
    if (GameObject* receiver = press.receiver.Get()) {
        // Looked up before Up is sent, because a handler may move or hide objects and so change
        // what lies under the finger.
        const bool overIt = EventSystem::ReceiverAt(touch.position) == receiver;
        PointerHandlers::Up(*receiver);
        if (overIt) PointerHandlers::Click(*receiver);
    }
    // End is sent only for a drag that passed the threshold, and comes after Up and Click.
    if (GameObject* dragged = press.dragReceiver.Get(); dragged && press.dragging)
        FollowDrag(press, *dragged, PointerHandlers::DragPhase::End, touch.position);
}

}  // namespace

void EventSystem::Process() {
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch);
                break;
            case TouchPhase::Moved:
                Move(touch);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(touch);
                break;
        }
    }
}

GameObject* EventSystem::ReceiverAt(Vector2 screenPoint) {
    // A point covered by the GUI has no widget receiver, so a finger lifted there does not click
    // the widget it pressed.
    if (GUI::Covers(GuiPoint(screenPoint))) return nullptr;
    GameObject* hit = State().raycaster.Hit(screenPoint);
    return hit ? ReceiverOf(*hit) : nullptr;
}

}  // namespace engine
