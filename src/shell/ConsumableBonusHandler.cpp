#include "shell/ConsumableBonusHandler.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/store/SaveBatch.h"

namespace ZevaZoz::DailyBonusManager {

void ConsumableBonusHandler::ChangeBonus() {
    if (!consumableBonus || !consumableBonus->shopData) return;
    const DateTime now = Now();
    BringBackNextGrant(now);
    const DateTime release = consumableBonus->ReleaseDate();
    consumableBonus->SetRemainingTime(release - now);
    consumableBonus->TimeCheck();
    if (now < release) return;
    // The next date and what the grant owes reach the file in one save: a kill neither loses
    // the grant nor lets the next run grant it again.
    const engine::SaveBatch batch;
    consumableBonus->AddTime(now);
    consumableBonus->shopData->PurchaseItem();
}

void ConsumableBonusHandler::BringBackNextGrant(DateTime now) {
    // Only on the sent date: a device clock set back would otherwise bring the grant forward.
    if (!DateArrived()) return;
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
