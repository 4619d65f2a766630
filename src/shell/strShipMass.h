#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One bobbing hangar model: its amplitude, its object and its rest height.
struct strShipMass {
    float mass = 0;
    engine::Ref<engine::GameObject> tShip;
    float startY = 0;  // taken when the bobbing starts
};
