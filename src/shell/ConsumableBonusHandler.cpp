#include "shell/ConsumableBonusHandler.h"

namespace ZevaZoz::DailyBonusManager {

void ConsumableBonusHandler::ChangeBonus() {
    if (!consumableBonus || !consumableBonus->shopData) return;
    const DateTime now = Now();
    const DateTime release = consumableBonus->ReleaseDate();
    consumableBonus->SetRemainingTime(release - now);
    consumableBonus->TimeCheck();
    if (now < release) return;
    consumableBonus->AddTime(now);
    consumableBonus->shopData->PurchaseItem();
}

}  // namespace ZevaZoz::DailyBonusManager
