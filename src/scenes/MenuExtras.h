#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/NMenu.h"

namespace scenes {

// The menu's help pages, its layout adaptation to the screen and its small effects: the
// background frame made for the nearest aspect ratio, the notch data, the wallet's blink on a
// refused payment and the Play button's pulse.
void BuildMenuExtras(engine::GameObject& canvas, engine::GameObject& play, const engine::Ref<NMenu>& menu);

}  // namespace scenes
