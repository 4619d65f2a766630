#pragma once
#include <memory>

#include "shell/AbstractBonusHandler.h"
#include "shell/SubscribableBonusItem.h"

namespace ZevaZoz::DailyBonusManager {

// Drives a release-date bonus: its item is locked before the date and owned from it on, under
// the source "SubscribableBonus" + the item's id. Once the date is reached the checks every
// second end; the network date and a change of the release date still run a check.
class SubscribableBonusHandler : public AbstractBonusHandler {
public:
    static constexpr const char* BONUS_KEY = "SubscribableBonus";

    std::shared_ptr<SubscribableBonusItem> subscribableBonus;

    void ChangeBonus() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<SubscribableBonusItem> watched_;  // the asset whose date change is heard
    engine::Connection dateChangeConnection_;
};

}  // namespace ZevaZoz::DailyBonusManager
