#pragma once
#include <memory>

#include "battle/DataGun.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// One gun of the player's ship: a shot launches a cannonball along the gun's forward axis, with
// a random rise and sideways spread, after a short random delay.
class GunShoot : public engine::Component {
public:
    static constexpr float forceValueForward = 50000;
    static constexpr float forceValueUp = 5000;
    static constexpr float mixAccurY = 0;
    static constexpr float maxAccurY = 1.5f;
    static constexpr float forceValueRight = 2000;
    static constexpr float mixAccurX = -2;
    static constexpr float maxAccurX = 2;
    static constexpr const char* shootAudioName = "canon shoot";

    std::shared_ptr<const DataGun> dataGun;  // set by the template
    float damage = 1;                        // carried by every ball this gun fires

    // Fires once, after a random delay of up to the gun data's DelayShoot.
    void Shoot();
    void SetDamage(float value) { damage = value; }

private:
    engine::Routine ShootAfterDelay();
};
