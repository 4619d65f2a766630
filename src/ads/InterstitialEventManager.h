#pragma once
#include <vector>

#include "ads/InterstitialCyclesData.h"
#include "ads/InterstitialWindow.h"
#include "ads/StartInterstitialData.h"
#include "platform/core/Event.h"

namespace ZevaZoz::InterstitialManager {

// The static hub through which placements, buttons and the offer configuration reach the
// scheduler, and the scheduler reaches the window controller. Raising an event nobody listens
// to does nothing.
class InterstitialEventManager {
public:
    InterstitialEventManager() = delete;

    struct Statics {
        engine::Event<> onShowInterstitial;
        engine::Event<> onTestShowInterstitial;
        engine::Event<> onResetCycle;
        engine::Event<const std::vector<InterstitialCyclesData>&> onChangeInterstitialCyclesData;
        engine::Event<const std::vector<StartInterstitialData>&> onChangeStartInterstitialData;
        // The window (null for a request without one) and true to open, false to close.
        engine::Event<InterstitialWindow*, bool> onActivateInterstitialWindow;
    };
    static Statics& S();

    static void ShowInterstitial() { S().onShowInterstitial.Raise(); }
    static void ShowTestInterstitial() { S().onTestShowInterstitial.Raise(); }
    static void ResetCycle() { S().onResetCycle.Raise(); }
    static void ChangeInterstitialCyclesData(const std::vector<InterstitialCyclesData>& list) {
        S().onChangeInterstitialCyclesData.Raise(list);
    }
    static void ChangeStartInterstitialData(const std::vector<StartInterstitialData>& list) {
        S().onChangeStartInterstitialData.Raise(list);
    }
    static void ActivateInterstitialWindow(InterstitialWindow* window, bool status) {
        S().onActivateInterstitialWindow.Raise(window, status);
    }
};

}  // namespace ZevaZoz::InterstitialManager
