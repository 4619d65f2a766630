#pragma once
#include <string>

#include "ads/LogOnlyBridge.h"

namespace VQEvents {

// A bridge for testing without a device: disabling and enabling ads answer at once with
// "success", the banner has a size from the screen's width, and three networks can be shared to.
class MockBridge : public LogOnlyBridge {
public:
    MockBridge() : LogOnlyBridge(BridgePlatform::Mock) {}

    bool isAdDisabledResult = false;

    bool IsAdDisabled() override;
    bool DisableAd(const std::string& receiver) override;
    void EnableAd(const std::string& receiver) override;
    int GetBannerWidth() override;
    int GetBannerHeight() override;
    std::string GetSocialNetworks() override;
};

}  // namespace VQEvents
