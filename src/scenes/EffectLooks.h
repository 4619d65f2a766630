#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace scenes {

// Gives an effect's object its model and how it shows over its life: the short bursts (the
// muzzle flash, a strike, a ship blowing up) flare and die down, the lasting fire and smoke on a
// damaged ship flicker. `mesh` is one of the effect models (models::kShotFlash ... kSmoke). The
// effect's lifetime stays its own.
void AddEffectLook(engine::GameObject& effect, const std::string& mesh);

}  // namespace scenes
