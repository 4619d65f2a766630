#pragma once
#include "platform/core/Event.h"

// The ad API of the native advertising SDK: banner, interstitial and rewarded video, with the
// events that the native answers raise.
class Ad {
public:
    // The banner's close cross was tapped.
    static engine::Event<>& CrossClicked();

    class Interstitial {
    public:
        static engine::Event<>& Ready();
        static engine::Event<>& Impression();
        static engine::Event<>& Closed();
    };

    class RewardedVideo {
    public:
        static engine::Event<>& Ready();
        static engine::Event<>& Impression();
        static engine::Event<>& Closed();
        static engine::Event<int>& Success();  // the reward amount
        static bool IsReady();
    };
};
