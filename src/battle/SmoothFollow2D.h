#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Each physics step eases its x and y toward its target's like a critically damped spring; its
// z stays.
class SmoothFollow2D : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float damperX = 0;  // smoothing time of x, seconds
    float damperY = 0;  // smoothing time of y, seconds
    float curVelX = 0;  // the springs' velocities
    float curVelY = 0;

    void FixedUpdate() override;
};
