#pragma once
#include "app/AutoplayFingers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"

// How the autoplay drivers look and press, as a player sees the screen: by object path, holding
// what a lookup found by handle until its object hides or goes, and pressing with a finger
// (AutoplayFingers) what the finger reaches.
namespace autoplay {

// What a lookup found, and the frame in which the driver first saw it shown.
template <class T>
struct Held {
    engine::Ref<T> component;
    int seenInFrame = 0;
};

// What a lookup of the object at `path` and its T finds (UI::FindButton for a button): the
// component held, while its object is still shown.
template <class T>
T* ShownAt(Held<T>& held, const char* path) {
    T* c = held.component.Get();
    if (!c || !c->gameObject().activeInHierarchy()) {
        engine::GameObject* o = engine::GameObject::Find(path);
        held.component = c = o ? o->GetComponent<T>() : nullptr;
        held.seenInFrame = engine::Time::frameCount();
    }
    return c;
}

// A widget that shows but came into sight in this frame: no finger reaches it before the next.
// (A button bound on its first frame would not have heard a press in the frame it appeared.)
inline bool JustSeen(Held<engine::Button>& held, const char* path) {
    return ShownAt(held, path) && held.seenInFrame == engine::Time::frameCount();
}

// Shown, interactable, and nothing lies over it.
inline bool CanPress(Held<engine::Button>& held, const char* path) {
    const engine::Button* b = ShownAt(held, path);
    return b && b->IsInteractable() && !JustSeen(held, path) && AutoplayFingers::Reaches(b->gameObject());
}

inline bool Shows(const char* path) { return engine::GameObject::Find(path) != nullptr; }

// Taps the button once it can be pressed and the tapping finger is free; whether the tap began.
// Its click comes with the finger's lift, two frames on.
inline bool Click(Held<engine::Button>& held, const char* path) {
    return CanPress(held, path) && AutoplayFingers::Get().Tap(held.component->gameObject());
}

}  // namespace autoplay
