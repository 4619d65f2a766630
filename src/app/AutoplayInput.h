#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"

// How the autoplay drivers look and press, as a player sees the screen: by object path, holding
// what a lookup found by handle until its object hides or goes.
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

inline bool CanPress(Held<engine::Button>& held, const char* path) {
    const engine::Button* b = ShownAt(held, path);
    return b && b->IsInteractable() && !JustSeen(held, path);
}

inline bool Shows(const char* path) { return engine::GameObject::Find(path) != nullptr; }

// As UI::Click(path) does, once the button can be pressed; whether it was.
inline bool Click(Held<engine::Button>& held, const char* path) {
    return CanPress(held, path) && held.component->Press();
}

}  // namespace autoplay
