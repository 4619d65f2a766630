#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "shell/ShipCore.h"

// Beside a hangar ship: whether the player has bought it.
class PayableShip : public engine::Component {
public:
    std::shared_ptr<ShipCore> shipCore;  // set by the scene
    std::string keyPrefs;                // the saved key of the bought flag

    // A ship with no price counts as bought without a stored flag.
    bool IsBuy() const;
    void IsBuy(bool bought);
};
