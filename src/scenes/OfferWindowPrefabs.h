#pragma once
#include <memory>

#include "ads/InterstitialData.h"
#include "platform/core/Prefab.h"

namespace scenes {

// An offer window: its offer with the configured button text, a close cross in each corner (the
// configuration keeps one), and a thank-you note in place of the offer once it is bought. The
// item is held weakly: the item holds the window that holds this template.
engine::Prefab OfferWindowPrefab(const std::weak_ptr<ZevaZoz::InterstitialManager::InterstitialData>& item);

// An ad window: plays a native interstitial and closes once it has been seen.
engine::Prefab AdWindowPrefab(const std::weak_ptr<ZevaZoz::InterstitialManager::InterstitialData>& item);

}  // namespace scenes
