/*
 * Passes ad requests on to NativeBridge and raises the answers as events. The On... methods take
 * the answers in and raise the matching event from AdEvents, where the shared flags live too.
 * Disabling ads is tracked from start to end: DisableAd marks the request as in progress, and
 * OnFinishDisableAd ends it, whether called for an answer, for a refusal or by DisableAdWatch at
 * the deadline. It also unlocks the cross, which a click may have locked.
 */
#include "ads/Ad.h"

#include <utility>

#include "ads/NativeBridge.h"
#include "ads/VQEvents.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

namespace {

using VQEvents::NativeBridge;
using Facade = VQEvents::VQEvents;

struct AdEvents {
    Ad::Statics statics;
    engine::Event<> unknown, crossClicked;
    engine::Event<bool> finishDisableAd, finishEnableAd;
    engine::Event<> interstitialReady, interstitialCommercialReady, interstitialImpression,
        interstitialClosed, interstitialUnknown;
    engine::Event<> videoReady, videoImpression, videoClosed, videoUnknown;
    engine::Event<int> videoSuccess;
};
AdEvents& Events() { return engine::PerRun<AdEvents>(); }

// Finishes a disable-ads request that the SDK took but never answered.
struct DisableAdWatch {
    // True from the moment the bridge has taken a request without answering it during the call,
    // until an answer or the deadline.
    bool waiting = false;
    double deadline = 0;
    bool timedOut = false;  // the last request was finished here; its answer may still come

    DisableAdWatch() {
        // The hook captures this, so the watch must stay at the same address for as long as the
        // hook can run.
        engine::FrameHooks::Add(engine::FrameStage::NativeMessages, [this] {
            if (!waiting || engine::Time::realtimeSinceStartup() < deadline) return;
            waiting = false;
            if (!Ad::S().disablingAdsIsInProgress) return;
            Facade::S().vqLogger.LogWarning("Disable Ads got no answer in time");
            Ad::OnFinishDisableAd(false);
            // Set after OnFinishDisableAd, which would otherwise mistake this very call for the
            // late answer and return without raising the event.
            timedOut = true;
        });
    }
};
DisableAdWatch& Watch() { return engine::PerRun<DisableAdWatch>(); }

// Without a facade instance this is false, so the callers skip their debug logging.
bool FacadeInDebugMode() {
    auto facade = Facade::S().Instance;
    return facade && facade->DebugMode;
}

}  // namespace

Ad::Statics& Ad::S() { return Events().statics; }

engine::Event<>& Ad::Unknown() { return Events().unknown; }
engine::Event<>& Ad::CrossClicked() { return Events().crossClicked; }
engine::Event<bool>& Ad::FinishDisableAd() { return Events().finishDisableAd; }
engine::Event<bool>& Ad::FinishEnableAd() { return Events().finishEnableAd; }

void Ad::OnAdUnknownEvent() { Unknown().Raise(); }

void Ad::OnCrossClicked() {
    auto& s = S();
    // With the lock required, the first click gets through and later ones are dropped until
    // UnlockCross: three quick taps raise one event. Without it, each click raises one.
    if (s.crossLockRequired) {
        if (s.crossIsLocked) return;
        s.crossIsLocked = true;
    }
    if (FacadeInDebugMode()) Facade::S().vqLogger.Log("Cross clicked event handled");
    CrossClicked().Raise();
}

void Ad::OnFinishDisableAd(bool success) {
    auto& watch = Watch();
    // The time-out has already reported a failure, so a late answer must not raise the event a
    // second time. The exchange clears the mark as it reads it, so one answer is swallowed and the
    // next is handled as usual.
    if (std::exchange(watch.timedOut, false)) {
        Facade::S().vqLogger.LogWarning("Disable Ads answer came after its time-out and is ignored");
        return;
    }
    watch.waiting = false;
    // Unlocked on failure as well as success, so that the cross can be tapped again after a failed
    // request.
    UnlockCross();
    FinishDisableAd().Raise(success);
    // Cleared after the event, so its subscribers still see the request as in progress.
    S().disablingAdsIsInProgress = false;
}

void Ad::OnFinishEnableAd(bool success) { FinishEnableAd().Raise(success); }

// An empty currentHolonName means there is no receiver to give the bridge yet, so the wish is kept
// as a flag instead. EnableCrossWhenReady is the routine that waits for the name.
void Ad::EnableCross(bool lockRequired) {
    S().crossLockRequired = lockRequired;
    const std::string& receiver = Facade::S().currentHolonName;
    if (!receiver.empty())
        NativeBridge::EnableCross(receiver);
    else
        S().enableCrossRequired = true;
}

void Ad::UnlockCross() { S().crossIsLocked = false; }

// Looks at the name once a frame and makes the bridge call once, when the name is set; if it is
// set already, no frame is waited for.
engine::Routine Ad::EnableCrossWhenReady() {
    while (Facade::S().currentHolonName.empty()) co_await engine::NextFrame();
    if (FacadeInDebugMode()) Facade::S().vqLogger.Log("Enable cross for " + Facade::S().currentHolonName);
    NativeBridge::EnableCross(Facade::S().currentHolonName);
}

// --- Banner ---

int Ad::Banner::GetBannerWidth() {
    const int width = NativeBridge::GetBannerWidth();
    return width != 0 ? width : NativeBridge::GetBannerHeight();
}

int Ad::Banner::GetBannerHeight() {
    const int height = NativeBridge::GetBannerHeight();
    return height != 0 ? height : NativeBridge::GetBannerHeight();
}

bool Ad::Banner::IsAdDisabled() { return NativeBridge::IsAdDisabled(); }

void Ad::Banner::DisableAd() {
    auto& s = Ad::S();
    auto& watch = Watch();
    watch.timedOut = false;  // an answer from now on is this request's
    // Set before the bridge call because the answer may arrive inside it and clear the flag; set
    // afterwards, it would mark a finished request as still running.
    s.disablingAdsIsInProgress = true;
    const bool taken = NativeBridge::DisableAd(Facade::S().currentHolonName);
    if (!s.disablingAdsIsInProgress) return;  // answered during the call
    // A refused request is reported as a failure at once, through the same path as an answer, so
    // subscribers hear of it without waiting for the deadline.
    if (!taken) {
        OnFinishDisableAd(false);
        return;
    }
    // The watch is armed last, once the request is known to be taken and still open. Asking again
    // while one is open moves the deadline on.
    watch.waiting = true;
    watch.deadline = engine::Time::realtimeSinceStartup() + kDisableAdAnswerTimeout;
}

// Unlike DisableAd, this keeps no progress flag and no deadline; the outcome is raised by
// OnFinishEnableAd.
void Ad::Banner::EnableAd() { NativeBridge::EnableAd(Facade::S().currentHolonName); }

void Ad::Banner::SetBannerVisible(bool visible) { NativeBridge::SetBannerVisible(visible); }

// --- Interstitial ---

bool Ad::Interstitial::IsReady() { return NativeBridge::IsInterstitialReady(); }
bool Ad::Interstitial::IsCommercialReady() { return NativeBridge::IsCommercialReady(); }
bool Ad::Interstitial::setInterstitialDelay(int seconds) {
    return NativeBridge::setInterstitialDelay(seconds);
}
int Ad::Interstitial::getCurrentInterstitialDelay() { return NativeBridge::getCurrentInterstitialDelay(); }
void Ad::Interstitial::Show() { NativeBridge::ShowInterstitial(); }
int Ad::Interstitial::TimeAfterInterstitial() { return NativeBridge::TimeAfterInterstitial(); }

engine::Event<>& Ad::Interstitial::Ready() { return Events().interstitialReady; }
engine::Event<>& Ad::Interstitial::CommercialReady() { return Events().interstitialCommercialReady; }
engine::Event<>& Ad::Interstitial::Impression() { return Events().interstitialImpression; }
engine::Event<>& Ad::Interstitial::Closed() { return Events().interstitialClosed; }
engine::Event<>& Ad::Interstitial::Unknown() { return Events().interstitialUnknown; }

void Ad::Interstitial::OnReadyEvent() { Ready().Raise(); }
void Ad::Interstitial::OnCommercialReady() { CommercialReady().Raise(); }
void Ad::Interstitial::OnImpressionEvent() { Impression().Raise(); }
void Ad::Interstitial::OnClosedEvent() { Closed().Raise(); }
// Unknown() here is the interstitial's own event, which hides Ad::Unknown inside this scope.
void Ad::Interstitial::OnUnknownEvent() { Unknown().Raise(); }

// --- Rewarded video ---

bool Ad::RewardedVideo::IsReady() { return NativeBridge::IsRewardedVideoReady(); }
void Ad::RewardedVideo::Show() { NativeBridge::ShowRewardedVideo(); }

engine::Event<>& Ad::RewardedVideo::Ready() { return Events().videoReady; }
engine::Event<>& Ad::RewardedVideo::Impression() { return Events().videoImpression; }
engine::Event<>& Ad::RewardedVideo::Closed() { return Events().videoClosed; }
engine::Event<int>& Ad::RewardedVideo::Success() { return Events().videoSuccess; }
engine::Event<>& Ad::RewardedVideo::Unknown() { return Events().videoUnknown; }

void Ad::RewardedVideo::OnReadyEvent() { Ready().Raise(); }
void Ad::RewardedVideo::OnImpressionEvent() { Impression().Raise(); }
// The reward is handed to the subscribers as it came, with no check of its range.
void Ad::RewardedVideo::OnSuccessEvent(int reward) { Success().Raise(reward); }
void Ad::RewardedVideo::OnClosedEvent() { Closed().Raise(); }
void Ad::RewardedVideo::OnUnknownEvent() { Unknown().Raise(); }
