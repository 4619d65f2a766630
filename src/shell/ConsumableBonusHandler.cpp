#include "shell/ConsumableBonusHandler.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace ZevaZoz::DailyBonusManager {

void ConsumableBonusHandler::ChangeBonus() {
    if (!consumableBonus || !consumableBonus->shopData) return;
    const DateTime now = Now();
    BringBackNextGrant(now);
    const DateTime release = consumableBonus->ReleaseDate();
    consumableBonus->SetRemainingTime(release - now);
    consumableBonus->TimeCheck();
    if (now < release) return;
    consumableBonus->AddTime(now);
    consumableBonus->shopData->PurchaseItem();
}

void ConsumableBonusHandler::BringBackNextGrant(DateTime now) {
    const DateTime release = consumableBonus->ReleaseDate();
    const DateTime latest = now + consumableBonus->Duration().DurationAsTimeSpan();
    if (release <= latest) return;
    engine::Debug::LogWarning(
        fmt::format("The next grant of {} on {} was more than a period of {} days ahead; it is now {}",
                    consumableBonus->shopData->Id(), date::format("%F %T", release),
                    consumableBonus->Duration().days, date::format("%F %T", latest)));
    consumableBonus->SetReleaseDate(latest);
}

}  // namespace ZevaZoz::DailyBonusManager
