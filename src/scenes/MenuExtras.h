#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/NMenu.h"

namespace scenes {

// The background frame made for the nearest aspect ratio and the notch data: built first, so
// that the frames lie under the rest of the menu.
void BuildMenuFrames(engine::GameObject& canvas);

// The menu's help pages and its small effects: the wallet's blink on a refused payment and the
// Play button's pulse.
void BuildMenuExtras(engine::GameObject& canvas, engine::GameObject& play, const engine::Ref<NMenu>& menu);

}  // namespace scenes
