#pragma once
#include "platform/core/Component.h"

// The damage a cannonball of the older branch carries.
class CoreBih : public engine::Component {
public:
    float damage = 0;

    float GetDamage() const { return damage; }
    void SetDamage(float value) { damage = value; }
};
