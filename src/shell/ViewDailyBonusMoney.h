#pragma once
#include <memory>
#include <string>

#include "foundation/AbstractTextView.h"
#include "shell/ItemConsumableShop.h"

// Writes the daily bonus's amount into the text on its object once, when it is created: "+"
// and the amount, or the localized text of `keyLocalize` with the amount in place of {0}.
class ViewDailyBonusMoney : public AbstractTextView {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> itemConsumableShop;
    std::string keyLocalize;

    void Awake() override;

    void ViewMoney();
};
