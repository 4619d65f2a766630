#pragma once
#include "platform/core/Component.h"

// The port's trigger zone: the player's ship ("Player") entering it offers the shop, leaving it
// takes the offer away.
class ShopTrig : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
