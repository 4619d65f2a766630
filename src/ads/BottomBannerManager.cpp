/*
 * Keeps the wanted banner visibility in shared state and pushes it to the SDK on each change and
 * whenever enabling ads finishes.
 */
#include "ads/BottomBannerManager.h"

#include "ads/Ad.h"
#include "platform/core/RunState.h"

namespace ZevaZoz::InterstitialManager {

BottomBannerManager::Statics& BottomBannerManager::S() { return engine::PerRun<Statics>(); }

void BottomBannerManager::OnEnable() {
    ActivateBottomBanner(bottomBannerOnEnable == BottomBannerOnEnable::Show);
    Ad::FinishEnableAd().Subscribe(this, &BottomBannerManager::FinishEnableAd);
}

void BottomBannerManager::OnDisable() {
    ActivateBottomBanner(previousActivity);
    Ad::FinishEnableAd().UnsubscribeOwner(this);
}

void BottomBannerManager::ActivateBottomBanner(bool status) {
    // From shown, a Hide screen saves true and sets false; its OnDisable passes that true back.
    // This restores properly when screens close in reverse order of opening.
    previousActivity = S().currentActivity;
    S().currentActivity = status;
    BannerVisible();
}

// Applies the visibility again, whether or not enabling succeeded.
void BottomBannerManager::FinishEnableAd(bool) { BannerVisible(); }

void BottomBannerManager::BannerVisible() {
    Ad::Banner::SetBannerVisible(S().currentActivity);
    if (S().currentActivity) Ad::EnableCross(false);
}

}  // namespace ZevaZoz::InterstitialManager
