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

}  // namespace engine
