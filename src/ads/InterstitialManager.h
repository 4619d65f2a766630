#pragma once
#include <memory>
#include <vector>

#include "ads/InterstitialCyclesData.h"
#include "ads/InterstitialData.h"
#include "ads/StartInterstitialData.h"
#include "platform/core/Component.h"

namespace ZevaZoz::InterstitialManager {

// The offer-window scheduler, one for the run. A placement's request, once the cooldown is over,
// shows this launch's start item the first time and afterwards the next item of this launch's
// cycle that is not bought. The launch counter "Session" picks the start and cycle versions.
class InterstitialManager : public engine::Component {
public:
    static constexpr const char* sessionKey = "Session";

    struct Statics {
        std::shared_ptr<InterstitialData> currentInterstitialData;  // the item shown last
        bool isInit = false;                                        // the first manager has started
    };
    static Statics& S();
    static std::shared_ptr<InterstitialData> CurrentInterstitialData() { return S().currentInterstitialData; }

    std::vector<StartInterstitialData> startInterstitialData;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    int currentInterstitialDatas = 0;  // the cycle position: the next index to try
    bool firstShowInterstitial = true;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The five handlers of the hub.
    void ShowInterstitial();
    void TestShowInterstitial();
    void ResetCycle() { currentInterstitialDatas = 0; }
    void ChangeInterstitialCyclesData(const std::vector<InterstitialCyclesData>& list) {
        interstitialCyclesData = list;
    }
    void ChangeStartInterstitialData(const std::vector<StartInterstitialData>& list) {
        startInterstitialData = list;
    }

    // Opens the item's window when the item and its window exist.
    void ShowInterstitial(const std::shared_ptr<InterstitialData>& item);

    static int Session();
    static void SetSession(int session);
    // Positions in the held plans for this launch: (Session − 1) mod count, never negative; 0
    // without versions.
    int InterstitialCycleConfigVersion() const;
    int StartInterstitialConfigVersion() const;
    // This launch's cycle (empty without cycles) and start item (null without one).
    std::vector<std::shared_ptr<InterstitialData>> InterstitialCycle() const;
    std::shared_ptr<InterstitialData> StartInterstitial() const;

private:
    void ShowStartInterstitial();
    void ShowCycle();
};

}  // namespace ZevaZoz::InterstitialManager
