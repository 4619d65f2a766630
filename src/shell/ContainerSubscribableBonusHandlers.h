/*
 * Looks up the handler of a subscribable bonus through the shared container base, telling Find
 * which handler member holds the bonus.
 */
#pragma once
#include <memory>

#include "shell/BonusHandlerContainer.h"
#include "shell/SubscribableBonusHandler.h"

namespace ZevaZoz::DailyBonusManager {

// Naming itself as an argument gives this container its own base class.
class ContainerSubscribableBonusHandlers
    : public BonusHandlerContainer<ContainerSubscribableBonusHandlers, SubscribableBonusHandler> {
public:
    SubscribableBonusHandler* GetSubscribableBonusHandler(
        const std::shared_ptr<SubscribableBonusItem>& bonus) const {
        return Find(bonus, &SubscribableBonusHandler::subscribableBonus);
    }
};

}  // namespace ZevaZoz::DailyBonusManager
