#pragma once
#include "platform/core/Component.h"

// Test commands for scene buttons: sink every enemy, or sink the player's ship of the older
// battle with one overwhelming hit.
class TestCommands : public engine::Component {
public:
    static constexpr float kKillingHit = 99999;

    void KillEnemes();
    void KillPlayer();
};
