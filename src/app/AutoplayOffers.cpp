#include "app/AutoplayOffers.h"

#include "app/AutoplayFingers.h"
#include "platform/core/GameObject.h"

namespace {

// As the scenes lay them out: the windows are children of one object, each closed by one of its
// four crosses, the one its configuration shows.
constexpr const char* kBlock = "OfferBlock/View";
constexpr const char* kWindows = "OfferWindows";
constexpr const char* kCrosses[] = {"CrossTopLeft", "CrossTopRight", "CrossBottomLeft", "CrossBottomRight"};

const engine::GameObject* ShownCross() {
    const engine::GameObject* windows = engine::GameObject::Find(kWindows);
    if (!windows) return nullptr;
    for (const engine::Transform* window : windows->transform().children()) {
        if (!window->gameObject().activeInHierarchy()) continue;
        for (const char* name : kCrosses)
            if (const engine::Transform* cross = window->Find(name);
                cross && cross->gameObject().activeInHierarchy())
                return &cross->gameObject();
    }
    return nullptr;
}

}  // namespace

bool AutoplayOffers::InTheWay() {
    if (engine::GameObject::Find(kBlock)) return true;
    const engine::GameObject* cross = ShownCross();
    if (!cross) return false;
    AutoplayFingers& fingers = AutoplayFingers::Get();
    return fingers.Tapping() || fingers.Tap(*cross);  // a cross out of reach is left to the caller
}
