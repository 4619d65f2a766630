#pragma once
#include <memory>

#include "shell/AbstractBonusItem.h"
#include "shell/BonusDuration.h"
#include "shell/ItemConsumableShop.h"

namespace ZevaZoz::DailyBonusManager {

// The periodic bonus: grants its item once per period. Its date is the next grant, stored under
// "StartDate" + the item's id; a date never stored is the earliest date, so the first check grants.
class ConsumableBonusItem : public AbstractBonusItem {
public:
    static constexpr const char* START_DATE_KEY = "StartDate";

    Store::BonusDuration bonusDuration;
    std::shared_ptr<ShopData::ItemConsumableShop> shopData;

    DateTime ReleaseDate() override;
    // Stores a changed date (which saves) and raises onChangeReleaseDate, also for an unchanged
    // one; without an item nothing happens.
    void SetReleaseDate(DateTime value) override;
    virtual Store::BonusDuration Duration() const { return bonusDuration; }

    // The next grant a full period after currentDate.
    void AddTime(DateTime currentDate) { SetReleaseDate(currentDate + Duration().DurationAsTimeSpan()); }
};

}  // namespace ZevaZoz::DailyBonusManager
