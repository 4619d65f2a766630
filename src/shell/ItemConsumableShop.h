#pragma once
#include <string>

#include "platform/core/Event.h"

namespace ZevaZoz::ShopData {

// An item granted again and again; each grant raises onPurchasedData and its subscribers pay
// the amount. What the grants owe is kept in the store under OWED_KEY + id until a payer has
// paid it, so that a grant made while no payer listens is still paid later.
class ItemConsumableShop {
public:
    static constexpr const char* OWED_KEY = "owedConsumable_";

    std::string id;
    int valueConsumable = 0;  // what one grant pays
    engine::Event<> onPurchasedData;

    const std::string& Id() const { return id; }
    int ValueConsumable() const { return valueConsumable; }
    // What the grants owe and no payer has paid yet; never below 0.
    int Owed() const;
    // One grant: its amount is added to what is owed (and saved), then onPurchasedData is raised.
    void PurchaseItem();
    // A payer paid `amount` of what is owed (saved); it pays and calls this in one
    // engine::SaveBatch, so that the file holds both or neither.
    void Paid(int amount);

private:
    void SetOwed(int owed);
};

}  // namespace ZevaZoz::ShopData
