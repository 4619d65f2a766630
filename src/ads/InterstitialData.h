#pragma once
#include <memory>
#include <string>

#include "ads/InterstitialType.h"
#include "ads/InterstitialWindow.h"

namespace ZevaZoz::InterstitialManager {

// One window item of the scheduler: the id the configuration addresses it by, the cooldown it
// starts and the window it opens. Shared by every scene; the configuration may change the
// interval for the run.
class InterstitialData {
public:
    std::string id;
    InterstitialType interstitialType = InterstitialType::Offer;
    int interval = 60;  // seconds
    std::shared_ptr<InterstitialWindow> interstitialWindow;

    const std::string& Id() const { return id; }
    InterstitialType GetInterstitialType() const { return interstitialType; }
    int Interval() const { return interval; }
    void SetInterval(int seconds) { interval = seconds; }

    // Starts the global cooldown with this item's interval.
    void AddTime() const;
};

}  // namespace ZevaZoz::InterstitialManager
