#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "shell/ItemShop.h"

namespace ZevaZoz::Extensions {

// Carries an item's ownership over from the key an older version of the game kept it under.
class AbstractMigratorItemShop : public engine::Component {
public:
    std::string idPrefs;  // the older version's key
    std::shared_ptr<ShopData::ItemShop> data;

    // Reads the old key and calls one of the SetDataStatus operations.
    virtual void LoadOldPrefsStatus() = 0;

    void SetDataStatus(bool status);
    void SetDataStatus(bool status, const std::string& idSource);
};

}  // namespace ZevaZoz::Extensions
