#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The water, "Sea": a wide plane at the water line with the sea's texture. Given an object to
// follow, it stays under it (keeping its own height) and its texture drifts; without one it lies
// still round the origin.
engine::GameObject* BuildSeaPlane(engine::GameObject* followed);

}  // namespace scenes
