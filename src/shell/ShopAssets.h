#pragma once
#include <memory>

#include "shell/ConsumableBonusItem.h"
#include "shell/ItemConsumableShop.h"
#include "shell/ItemShop.h"
#include "shell/SubscribableBonusItem.h"

// The shop items and bonus assets, made on first use in each run and shared by every scene of it.
class ShopAssets {
public:
    ShopAssets() = delete;

    // The daily bonus: 100 coins once a day.
    static std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> DailyBonusCoins() {
        return S().dailyBonusCoins;
    }
    static std::shared_ptr<ZevaZoz::DailyBonusManager::ConsumableBonusItem> DailyBonus() {
        return S().dailyBonus;
    }
    // The item that its release date unlocks; the configuration's Contents can move the date.
    static std::shared_ptr<ZevaZoz::ShopData::ItemShop> ReleaseItem() { return S().releaseItem; }
    static std::shared_ptr<ZevaZoz::DailyBonusManager::SubscribableBonusItem> ReleaseBonus() {
        return S().releaseBonus;
    }

    // The item that turns ads off, and the booster item that doubles the ships' start values.
    static std::shared_ptr<ZevaZoz::ShopData::ItemShop> NoAdsItem() { return S().noAdsItem; }
    static std::shared_ptr<ZevaZoz::ShopData::ItemShop> BoosterItem() { return S().boosterItem; }

private:
    struct Statics {
        Statics();
        std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> dailyBonusCoins;
        std::shared_ptr<ZevaZoz::DailyBonusManager::ConsumableBonusItem> dailyBonus;
        std::shared_ptr<ZevaZoz::ShopData::ItemShop> releaseItem;
        std::shared_ptr<ZevaZoz::DailyBonusManager::SubscribableBonusItem> releaseBonus;
        std::shared_ptr<ZevaZoz::ShopData::ItemShop> noAdsItem;
        std::shared_ptr<ZevaZoz::ShopData::ItemShop> boosterItem;
    };
    static Statics& S();
};
