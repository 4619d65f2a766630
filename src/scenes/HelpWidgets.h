#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/NMenu.h"

namespace scenes {

// The Help button and its panel: the pages of how to play in a carousel that the player
// swipes, turns with the arrows or picks with the dots; it turns on by itself every few
// seconds. The menu shows it as its selection screen; Back or the back key closes it.
void BuildHelp(engine::GameObject& canvas, const engine::Ref<NMenu>& menu);

}  // namespace scenes
