#pragma once
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "shell/ShipType.h"

// The parts of one ship type's model on the older branch's fixed player ship.
struct ShipParams {
    std::string name;
    engine::Ref<engine::GameObject> gunAiming;
    engine::Vector3 vCollider;  // the hull's box size
    ShipType shipType = ShipType::Corvette;
    engine::Ref<engine::GameObject> objShip;  // the model
    engine::Ref<engine::GameObject> tKill;    // the rudder
    engine::Ref<engine::GameObject> tHandWheel;
    engine::Ref<engine::GameObject> tFlag;
    std::vector<engine::Ref<engine::GameObject>> tMasSails;
    engine::Ref<engine::Animator> animShip;  // the sails' animator
    engine::Ref<engine::GameObject> tCamLeft, tCamRight, tCamCentre;
    std::vector<engine::Ref<engine::GameObject>> tGunLeft, tGunRight;
};
