/*
 * Rewrites the amount label from the item's current state, at creation, on enabling and on each
 * purchase event between OnEnable and OnDisable.
 */
#include "shell/ViewDailyBonusMoney.h"

#include <algorithm>

#include "foundation/Localizator.h"
#include "foundation/NumberFormat.h"

void ViewDailyBonusMoney::Awake() {
    AbstractTextView::Awake();
    ViewMoney();
}

void ViewDailyBonusMoney::OnEnable() {
    if (!itemConsumableShop) return;
    itemConsumableShop->onPurchasedData.Subscribe(this, &ViewDailyBonusMoney::ViewMoney);
    // Catches up with grants made while the view was disabled and not subscribed.
    ViewMoney();
}

void ViewDailyBonusMoney::OnDisable() {
    if (itemConsumableShop) itemConsumableShop->onPurchasedData.UnsubscribeOwner(this);
}

void ViewDailyBonusMoney::ViewMoney() {
    engine::Text* text = TextView.Get();
    if (!text || !itemConsumableShop) return;
    const int value = itemConsumableShop->ValueConsumable();
    const int owed = itemConsumableShop->Owed();
    // With a grant of 100, owed 30 shows 30, owed 0 shows 100 and owed 150 is capped at 100.
    const std::string amount = std::to_string(owed > 0 ? std::min(owed, value) : value);
    text->text = keyLocalize.empty() ? "+" + amount
                                     : NumberFormat::Composite(Localizator::GetString(keyLocalize), amount);
}
