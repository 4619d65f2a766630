#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/ConsumableBonusController.h"

namespace ZevaZoz::DailyBonusManager {

// Shows "+" and the item's amount on each grant.
class ConsumableBonusViewController : public ConsumableBonusController {
public:
    engine::Ref<engine::Text> ConsumableBonusText;

    void ChangeStatusItem() override;
};

}  // namespace ZevaZoz::DailyBonusManager
