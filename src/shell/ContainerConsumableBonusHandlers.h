/*
 * Looks up the handler of a consumable bonus through the shared container base, telling Find which
 * handler member holds the bonus.
 */
#pragma once
#include <memory>

#include "shell/BonusHandlerContainer.h"
#include "shell/ConsumableBonusHandler.h"

namespace ZevaZoz::DailyBonusManager {

// Naming itself as an argument gives this container its own base class.
class ContainerConsumableBonusHandlers
    : public BonusHandlerContainer<ContainerConsumableBonusHandlers, ConsumableBonusHandler> {
public:
    ConsumableBonusHandler* GetCurrencyHandler(const std::shared_ptr<ConsumableBonusItem>& bonus) const {
        return Find(bonus, &ConsumableBonusHandler::consumableBonus);
    }
};

}  // namespace ZevaZoz::DailyBonusManager
