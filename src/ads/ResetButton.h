#pragma once
#include "ads/InterstitialEventManager.h"
#include "foundation/AbstractButtonView.h"

namespace ZevaZoz::InterstitialManager {

// Puts the scheduler's cycle back to its first item.
class ResetButton : public AbstractButtonView {
public:
    void OnButtonClicked() override { InterstitialEventManager::ResetCycle(); }
};

}  // namespace ZevaZoz::InterstitialManager
