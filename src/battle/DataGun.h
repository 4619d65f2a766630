#pragma once
#include "platform/core/Prefab.h"

// The data shared by the guns of a ship: what a shot launches and shows, and how late it may go.
class DataGun {
public:
    DataGun(engine::Prefab moldkitCannonBall, engine::Prefab explosionShoot, float delayShoot);

    const engine::Prefab& MoldkitCannonBall() const { return moldkitCannonBall_; }
    const engine::Prefab& ExplosionShoot() const { return explosionShoot_; }
    // The longest random delay before a shot, in seconds.
    float DelayShoot() const { return delayShoot_; }

private:
    engine::Prefab moldkitCannonBall_;
    engine::Prefab explosionShoot_;
    float delayShoot_;
};
