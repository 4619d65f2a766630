#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Spins its rectangle about its own axes, in degrees per game second.
class NURotator : public engine::Component {
public:
    engine::Vector3 SpeedVector;

    void Update() override;
};
