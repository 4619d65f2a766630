/*
 * Builds the shop items and bonuses once per run and wires them together. The accessors hand out
 * shared pointers to the same objects, so a change made through one holder is seen by the others.
 */
#include "shell/ShopAssets.h"

#include "platform/core/RunState.h"

using namespace ZevaZoz;

ShopAssets::Statics::Statics()
    : dailyBonusCoins(std::make_shared<ShopData::ItemConsumableShop>()),
      dailyBonus(std::make_shared<DailyBonusManager::ConsumableBonusItem>()),
      releaseItem(std::make_shared<ShopData::ItemShop>()),
      releaseBonus(std::make_shared<DailyBonusManager::SubscribableBonusItem>()),
      noAdsItem(std::make_shared<ShopData::ItemShop>()),
      boosterItem(std::make_shared<ShopData::ItemShop>()) {
    dailyBonusCoins->id = "daily_bonus";
    dailyBonusCoins->valueConsumable = 100;
    dailyBonus->bonusDuration.days = 1;
    // The bonus points at the very item DailyBonusCoins() returns, not at a copy.
    dailyBonus->shopData = dailyBonusCoins;
    releaseItem->id = "release_bonus";
    releaseBonus->releaseDateString = "12/31/2020 18:00";
    releaseBonus->shopData = releaseItem;
    noAdsItem->id = "no_ads";
    boosterItem->id = "booster";
}

ShopAssets::Statics& ShopAssets::S() { return engine::PerRun<Statics>(); }
