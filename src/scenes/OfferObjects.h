#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The menu's offer windows and their placements, the run-wide scheduler, offer configuration,
// banner and booster-item objects, and the menu's banner space.
void BuildMenuOffers(engine::GameObject& canvas, engine::GameObject& settingsPanel);

// The battle's offer windows: the result panel of the battle's "Canvas" asks for one and shows
// the banner.
void BuildBattleOffers();

}  // namespace scenes
