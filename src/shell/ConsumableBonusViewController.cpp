/*
 * Rewrites the label when the base class's subscription reports a grant; an amount of 5 reads
 * "+5".
 */
#include "shell/ConsumableBonusViewController.h"

#include <string>

namespace ZevaZoz::DailyBonusManager {

void ConsumableBonusViewController::ChangeStatusItem() {
    if (ConsumableBonusText) ConsumableBonusText->text = "+" + std::to_string(shopData->ValueConsumable());
}

}  // namespace ZevaZoz::DailyBonusManager
