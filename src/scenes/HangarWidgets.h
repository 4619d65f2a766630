#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace scenes {

// What the rest of the menu dims, locks or hides around the hangar.
struct HangarWidgets {
    engine::Ref<engine::GameObject> wallet;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::GameObject>> panels;  // indicators, experience, lock
};

// The hangar in the menu: the ships and camera, the ship buttons along the bottom, the panels
// of the shown ship with its purchase and upgrades, the class lock, the experience panel and
// the wallet. Play is offered only while the shown ship is bought.
HangarWidgets BuildHangar(engine::GameObject& canvas, engine::GameObject& play);

}  // namespace scenes
