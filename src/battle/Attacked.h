#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// On an enemy cannonball of the older branch: a hit on the player's ship ("Player") flashes,
// hurts it through the older battle state by the ball's CoreBih damage, and ends the ball; a
// ball that falls below the sea while the battle runs is removed.
class Attacked : public engine::Component {
public:
    engine::Prefab ExplosionSmall;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Remove();
    bool spent_ = false;  // one hit, even when it touches several colliders at once
};
