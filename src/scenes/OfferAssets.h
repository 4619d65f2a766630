#pragma once
#include <memory>
#include <vector>

#include "ads/InterstitialData.h"

// The offer window items and their windows, made on first use in each run and shared by every
// scene of it. Their ids are the ones the offer configuration names.
class OfferAssets {
public:
    OfferAssets() = delete;

    using Item = std::shared_ptr<ZevaZoz::InterstitialManager::InterstitialData>;

    static Item StarterPack() { return S().starterPack; }
    static Item NoAds() { return S().noAds; }
    static Item Coins() { return S().coins; }
    static Item AdWindow() { return S().adWindow; }
    static std::vector<Item> All() { return {S().starterPack, S().noAds, S().coins, S().adWindow}; }

private:
    struct Statics {
        Statics();
        Item starterPack, noAds, coins, adWindow;
    };
    static Statics& S();
};
