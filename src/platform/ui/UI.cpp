#include "platform/ui/UI.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace engine {

Button* UI::FindButton(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

bool UI::Click(const std::string& path) {
    Button* b = FindButton(path);
    return b && b->Press();
}

namespace {
PointerEvents* PointerEventsAt(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    auto* events = o ? o->GetComponent<PointerEvents>() : nullptr;
    return events && events->isActiveAndEnabled() ? events : nullptr;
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

}  // namespace engine
