/*
 * Sums the frame deltas; with LifeTime at 0 the first positive delta destroys the object.
 */
#include "battle/LifetimeDestroyer.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

void LifetimeDestroyer::Update() {
    timer += engine::Time::deltaTime();
    if (timer > LifeTime) engine::Destroy(&gameObject());
}
