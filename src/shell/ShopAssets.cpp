#include "shell/ShopAssets.h"

#include "platform/core/RunState.h"

using namespace ZevaZoz;

ShopAssets::Statics::Statics()
    : dailyBonusCoins(std::make_shared<ShopData::ItemConsumableShop>()),
      dailyBonus(std::make_shared<DailyBonusManager::ConsumableBonusItem>()),
      releaseItem(std::make_shared<ShopData::ItemShop>()),
      releaseBonus(std::make_shared<DailyBonusManager::SubscribableBonusItem>()) {
    dailyBonusCoins->id = "daily_bonus";
    dailyBonusCoins->valueConsumable = 100;
    dailyBonus->bonusDuration.days = 1;
    dailyBonus->shopData = dailyBonusCoins;
    releaseItem->id = "release_bonus";
    releaseBonus->releaseDateString = "12/31/2020 18:00";
    releaseBonus->shopData = releaseItem;
}

ShopAssets::Statics& ShopAssets::S() { return engine::PerRun<Statics>(); }
