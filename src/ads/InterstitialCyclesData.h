#pragma once
#include <memory>
#include <vector>

#include "ads/InterstitialData.h"

namespace ZevaZoz::InterstitialManager {

// One cycle version: the window items the scheduler walks in turn.
struct InterstitialCyclesData {
    int NumberOfVersion = 0;
    std::vector<std::shared_ptr<InterstitialData>> interstitialData;
};

}  // namespace ZevaZoz::InterstitialManager
