#pragma once
#include "ads/BottomBannerOnEnable.h"
#include "platform/core/Component.h"

namespace ZevaZoz::InterstitialManager {

// A screen's say on the bottom banner: shown or hidden while the screen is enabled, and the
// visibility from before it restored when it goes away, so nested screens act like a stack.
class BottomBannerManager : public engine::Component {
public:
    struct Statics {
        bool currentActivity = true;  // the visibility asked of the banner now
    };
    static Statics& S();
    static bool currentActivity() { return S().currentActivity; }

    BottomBannerOnEnable bottomBannerOnEnable = BottomBannerOnEnable::Hide;
    bool previousActivity = true;

    void OnEnable() override;
    void OnDisable() override;

    void ActivateBottomBanner(bool status);
    void ReturnBottomBanner() { ActivateBottomBanner(previousActivity); }
    void FinishEnableAd(bool success);
    virtual void BannerVisible();
};

}  // namespace ZevaZoz::InterstitialManager
