#pragma once

#include "platform/core/GameObject.h"

namespace scenes {

// The battle's on-screen controls under "Canvas": the steering wheel ("Canvas/Wheel", lower
// left), the sail and anchor buttons ("Canvas/Sail", "Canvas/Anchor") and the fire button
// ("Canvas/Fire"), lower right.
engine::GameObject* BuildBattleCanvas();

}  // namespace scenes
