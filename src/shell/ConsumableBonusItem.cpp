/*
 * Keeps each item's next grant date in DateTimePrefs under a key of its own.
 */
#include "shell/ConsumableBonusItem.h"

#include "foundation/DateTimePrefs.h"

namespace ZevaZoz::DailyBonusManager {

DateTime ConsumableBonusItem::ReleaseDate() {
    if (!shopData) return DateTimeMinValue;
    return DateTimePrefs::GetDateTime(START_DATE_KEY + shopData->Id(), DateTimeMinValue);
}

void ConsumableBonusItem::SetReleaseDate(DateTime value) {
    if (!shopData) return;
    // An absent date reads as DateTimeMinValue, so setting that value on a new item stores
    // nothing.
    if (value != ReleaseDate()) DateTimePrefs::SetDateTime(START_DATE_KEY + shopData->Id(), value);
    ChangeReleaseDate();
}

}  // namespace ZevaZoz::DailyBonusManager
