#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/ShipType.h"

namespace scenes {

// The parts of a player ship's model that the game moves.
struct ShipModelParts {
    engine::GameObject* hull = nullptr;
    std::vector<engine::Ref<engine::GameObject>> sails;  // bow first
    engine::GameObject* flag = nullptr;
};

// Under `model`, the object of one ship's model (its origin at the water line amidships, +z the
// bow), as the ship's layout places them, each with its renderer: "Hull", "Rig" (masts and
// yards), "Sail0" ... hanging from the yards, turned by the sail trim, and "Flag" at the fore
// masthead, streaming aft until the wind turns it. A SailOpening on `model` shows the opening
// that the sails' animator on it gives; without one the sails stay set.
ShipModelParts BuildShipModel(engine::GameObject& model, ShipType type);

}  // namespace scenes
