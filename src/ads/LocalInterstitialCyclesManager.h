#pragma once
#include <vector>

#include "ads/InterstitialCyclesData.h"
#include "ads/StartInterstitialData.h"
#include "platform/core/Component.h"

// Hands lists made in the scene to the scheduler, in place of the configured launch plans: the
// start list, then the cycle list, when it starts and on each SendInterstitial.
class LocalInterstitialCyclesManager : public engine::Component {
public:
    std::vector<ZevaZoz::InterstitialManager::StartInterstitialData> startInterstitialData;
    std::vector<ZevaZoz::InterstitialManager::InterstitialCyclesData> interstitialCyclesData;

    void Start() override { SendInterstitial(); }
    void SendInterstitial();
};
