#pragma once
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

// The ad API of the native advertising SDK: banner, interstitial and rewarded video. Queries and
// commands are calls of the native bridge; what the SDK reports later arrives as the events
// below, raised by the facade's message handlers. Each raiser raises its event.
class Ad {
public:
    struct Statics {
        bool enableCrossRequired = false;  // asked for before the receiver's name was known
        bool crossLockRequired = false;
        bool crossIsLocked = false;
        bool disablingAdsIsInProgress = false;  // while set, scene changes raise no NewSceneEvent
    };
    static Statics& S();

    // A disable-ads request that is not answered within this many real seconds counts as failed.
    static constexpr double kDisableAdAnswerTimeout = 10;

    static engine::Event<>& Unknown();
    static engine::Event<>& CrossClicked();  // a tap on the banner's close cross that passed the lock
    static engine::Event<bool>& FinishDisableAd();
    static engine::Event<bool>& FinishEnableAd();

    static void OnAdUnknownEvent();
    static void OnCrossClicked();
    // Unlocks the cross, raises FinishDisableAd, then clears disablingAdsIsInProgress. The late
    // answer of a request that its time-out already finished changes nothing.
    static void OnFinishDisableAd(bool success);
    static void OnFinishEnableAd(bool success);

    // The bridge's EnableCross now, or once the facade has started when it has not yet.
    static void EnableCross(bool lockRequired);
    static void UnlockCross();
    // The waiting form of the cross request: waits for the receiver's name, then asks.
    static engine::Routine EnableCrossWhenReady();

    class Banner {
    public:
        static int GetBannerWidth();   // 0 from the SDK: the banner height stands in
        static int GetBannerHeight();  // 0 from the SDK: asked once more
        static bool IsAdDisabled();
        // The answer comes as "AdDisabledMessageHandler"; a request the SDK did not take, or that
        // stays unanswered for kDisableAdAnswerTimeout real seconds, is finished as failed.
        static void DisableAd();
        static void EnableAd();
        static void SetBannerVisible(bool visible);
    };

    class Interstitial {
    public:
        static bool IsReady();
        static bool IsCommercialReady();
        static bool setInterstitialDelay(int seconds);
        static int getCurrentInterstitialDelay();
        static void Show();
        static int TimeAfterInterstitial();

        static engine::Event<>& Ready();
        static engine::Event<>& CommercialReady();
        static engine::Event<>& Impression();
        static engine::Event<>& Closed();
        static engine::Event<>& Unknown();

        static void OnReadyEvent();
        static void OnCommercialReady();
        static void OnImpressionEvent();
        static void OnClosedEvent();
        static void OnUnknownEvent();
    };

    class RewardedVideo {
    public:
        static bool IsReady();
        static void Show();

        static engine::Event<>& Ready();
        static engine::Event<>& Impression();
        static engine::Event<>& Closed();
        static engine::Event<int>& Success();  // the reward amount
        static engine::Event<>& Unknown();

        static void OnReadyEvent();
        static void OnImpressionEvent();
        static void OnSuccessEvent(int reward);
        static void OnClosedEvent();
        static void OnUnknownEvent();
    };
};
