#pragma once
#include <memory>

#include "ads/InterstitialData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The content of an ad window: when shown it plays the native interstitial, pauses the audio
// while the ad is on screen, and closes its window and starts its item's cooldown once the ad
// closes.
class ExampleAdsWindow : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> simulationWindow;
    std::shared_ptr<ZevaZoz::InterstitialManager::InterstitialData> interstitialData;

    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }

    void ShowInterstitial();
    void CloseWindow();
    void AudioListenerPause();
    void AudioListenerUnPause();
    void Subscribe();
    void Unsubscribe();
};
