#pragma once
#include <memory>

#include "ads/InterstitialData.h"
#include "foundation/AbstractButtonView.h"

namespace ZevaZoz::InterstitialManager {

// Starts the cooldown with its item's interval.
class TimeButton : public AbstractButtonView {
public:
    std::shared_ptr<InterstitialData> interstitialData;

    void OnButtonClicked() override {
        if (interstitialData) interstitialData->AddTime();
    }
};

}  // namespace ZevaZoz::InterstitialManager
