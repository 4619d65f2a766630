#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// On every cannonball template, the player's and the enemies': carries the ball's damage. A ball
// that strikes the player's hull hurts it and is gone; a ball that falls out of the sea is removed.
// The enemies read the damage of the player's balls (tagged "PCore") themselves.
class CannonBallController : public engine::Component {
public:
    float damage = 1;
    std::string playerTag = "Player";  // what this ball hurts
    engine::Prefab ExplosionSmall;     // the impact effect

    void SetDamage(float value) { damage = value; }
    float GetDamage() const { return damage; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

private:
    bool spent_ = false;  // one hit per ball, even when it touches several hull colliders at once
};
