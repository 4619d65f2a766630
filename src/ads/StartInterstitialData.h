#pragma once
#include <memory>

#include "ads/InterstitialData.h"

namespace ZevaZoz::InterstitialManager {

// One start version: the item shown on the first request of a launch, possibly none.
struct StartInterstitialData {
    int NumberOfVersion = 0;
    std::shared_ptr<InterstitialData> interstitialData;
};

}  // namespace ZevaZoz::InterstitialManager
