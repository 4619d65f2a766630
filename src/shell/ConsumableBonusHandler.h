#pragma once
#include <memory>

#include "shell/AbstractBonusHandler.h"
#include "shell/ConsumableBonusItem.h"

namespace ZevaZoz::DailyBonusManager {

// Drives a periodic bonus: grants it when its date has come and sets the next grant a full
// period later. Missed periods are not made up. Once the network date has arrived, a next grant
// more than a period ahead of it (left by a clock once set forward) is brought back to a period
// from now, so the bonus is never locked for longer than one period.
class ConsumableBonusHandler : public AbstractBonusHandler {
public:
    std::shared_ptr<ConsumableBonusItem> consumableBonus;

    void ChangeBonus() override;

private:
    void BringBackNextGrant(DateTime now);
};

}  // namespace ZevaZoz::DailyBonusManager
