#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// How the autoplay drivers look and press, as a player sees the screen: by object path, holding
// what a lookup found by handle until its object hides or goes.
namespace autoplay {

// What a lookup of the object at `path` and its T finds (UI::FindButton for a button): the
// component held, while its object is still shown.
template <class T>
T* ShownAt(engine::Ref<T>& held, const char* path) {
    T* c = held.Get();
    if (!c || !c->gameObject().activeInHierarchy()) {
        engine::GameObject* o = engine::GameObject::Find(path);
        held = c = o ? o->GetComponent<T>() : nullptr;
    }
    return c;
}

inline bool CanPress(engine::Ref<engine::Button>& held, const char* path) {
    engine::Button* b = ShownAt(held, path);
    return b && b->IsInteractable();
}

inline bool Shows(const char* path) { return engine::GameObject::Find(path) != nullptr; }

// As UI::Click(path) does.
inline void Click(engine::Ref<engine::Button>& held, const char* path) {
    if (engine::Button* b = ShownAt(held, path)) b->Press();
}

}  // namespace autoplay
