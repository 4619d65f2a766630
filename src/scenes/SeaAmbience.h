#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The sea round the battle: the water plane under the ship ("Sea"), its sound ("SeaSound"), the
// seagulls ahead of the camera ("Gulls"), the arch of the broadside's reach shown while a finger
// holds the fire button ("Ship/ShotArc"), and the spray frame of the view ("Canvas/SprayFrame").
// Builds on the ship root, the camera and the canvas, so it comes after them.
void BuildSeaAmbience(engine::GameObject& ship);

}  // namespace scenes
