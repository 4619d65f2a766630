#pragma once
#include "platform/core/Component.h"

// Removes its object in the first frame in which it has lived longer than LifeTime seconds of
// game time.
class LifetimeDestroyer : public engine::Component {
public:
    float LifeTime = 0;  // set by the scene
    float timer = 0;

    void Update() override;
};
