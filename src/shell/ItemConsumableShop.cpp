/*
 * Keeps a running debt per item id in the keystash: a grant adds to it and a payment takes from
 * it, never below 0.
 */
#include "shell/ItemConsumableShop.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/KeystashHelper.h"

namespace ZevaZoz::ShopData {

int ItemConsumableShop::Owed() const { return std::max(0, KeystashHelper::GetInt(OWED_KEY + id, 0)); }

void ItemConsumableShop::PurchaseItem() {
    // Added in 64 bits and capped: INT_MAX owed plus 5 stays INT_MAX. It is stored before the
    // event, so subscribers already see it in Owed.
    const std::int64_t owed = std::int64_t{Owed()} + std::max(0, valueConsumable);
    SetOwed(static_cast<int>(std::min<std::int64_t>(owed, INT_MAX)));
    onPurchasedData.Raise();
}

void ItemConsumableShop::Paid(int amount) { SetOwed(std::max(0, Owed() - std::max(0, amount))); }

void ItemConsumableShop::SetOwed(int owed) { KeystashHelper::SetInt(OWED_KEY + id, owed); }

}  // namespace ZevaZoz::ShopData
