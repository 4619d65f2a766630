#pragma once
#include <string>

#include "platform/core/Event.h"

namespace ZevaZoz::ShopData {

// An item granted again and again; each grant raises onPurchasedData and its subscribers pay
// the amount. It keeps nothing in the store.
class ItemConsumableShop {
public:
    std::string id;
    int valueConsumable = 0;  // what one grant pays
    engine::Event<> onPurchasedData;

    const std::string& Id() const { return id; }
    int ValueConsumable() const { return valueConsumable; }
    // One grant.
    void PurchaseItem() { onPurchasedData.Raise(); }
};

}  // namespace ZevaZoz::ShopData
