#pragma once
#include <memory>
#include <string>

#include "foundation/AbstractTextView.h"
#include "shell/ItemConsumableShop.h"

// Writes the daily bonus's amount into the text on its object when it is created, and again
// whenever it shows and on each grant while it shows: "+" and the amount, or the localized text of
// `keyLocalize` with the amount in place of {0}. The amount is what a tap pays: a grant's, or the
// rest of one that a payout cut short left owed.
class ViewDailyBonusMoney : public AbstractTextView {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> itemConsumableShop;
    std::string keyLocalize;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ViewMoney();
};
