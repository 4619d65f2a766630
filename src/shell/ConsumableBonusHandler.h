#pragma once
#include <memory>

#include "shell/AbstractBonusHandler.h"
#include "shell/ConsumableBonusItem.h"

namespace ZevaZoz::DailyBonusManager {

// Drives a periodic bonus: grants it when its date has come and sets the next grant a full
// period later. Missed periods are not made up.
class ConsumableBonusHandler : public AbstractBonusHandler {
public:
    std::shared_ptr<ConsumableBonusItem> consumableBonus;

    void ChangeBonus() override;
};

}  // namespace ZevaZoz::DailyBonusManager
