#pragma once
#include <memory>

#include "ads/InterstitialWindow.h"
#include "platform/core/Component.h"

// Opens an offer window when the banner's close cross is tapped, from its first frame until it
// is destroyed.
class CrossClickedOffer : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::InterstitialManager::InterstitialWindow> interstitialWindow;

    void Start() override;
    void OnDestroy() override;
    void CrossButtonClicked();
};
