/*
 * Makes the four offer items together, each tied to its window, and keeps them in one per-run
 * store behind the class's accessors. The first accessor called in a run creates them all.
 */
#include "scenes/OfferAssets.h"

#include "platform/core/RunState.h"
#include "scenes/OfferWindowPrefabs.h"

using namespace ZevaZoz::InterstitialManager;

namespace {

OfferAssets::Item MakeItem(const char* id, const char* windowId, InterstitialType type) {
    auto item = std::make_shared<InterstitialData>();
    item->id = id;
    item->interstitialType = type;
    item->interstitialWindow = std::make_shared<InterstitialWindow>();
    item->interstitialWindow->id = windowId;
    // The prefab maker receives the item itself, so id, type and window id are filled in first;
    // the ad type has its own kind of window.
    item->interstitialWindow->window =
        type == InterstitialType::Ad ? scenes::AdWindowPrefab(item) : scenes::OfferWindowPrefab(item);
    return item;
}

}  // namespace

OfferAssets::Statics::Statics()
    : starterPack(MakeItem("offer_starter_pack", "StarterPackOffer", InterstitialType::Offer)),
      noAds(MakeItem("offer_no_ads", "NoAdsOffer", InterstitialType::Offer)),
      coins(MakeItem("offer_coins", "CoinsOffer", InterstitialType::Offer)),
      adWindow(MakeItem("ad_window", "AdWindow", InterstitialType::Ad)) {}

OfferAssets::Statics& OfferAssets::S() { return engine::PerRun<Statics>(); }
