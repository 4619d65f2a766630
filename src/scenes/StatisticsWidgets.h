#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/HangarWidgets.h"
#include "shell/NMenu.h"

namespace scenes {

// The Statistics button and its panel: the lifetime record with its reset. While the panel is
// open the wallet is dimmed, the hangar's buttons are locked and its panels hidden; the back key
// closes it too.
void BuildStatistics(engine::GameObject& canvas, const engine::Ref<NMenu>& menu, const HangarWidgets& hangar);

}  // namespace scenes
