/*
 * Overrides the few operations that need a believable answer and leaves the others to the base
 * class. The ad flag is the only state it keeps.
 */
#include "ads/MockBridge.h"

#include "ads/VQEvents.h"
#include "platform/system/Application.h"

namespace VQEvents {

bool MockBridge::IsAdDisabled() { return Answer(BridgeOp::IsAdDisabled, isAdDisabledResult, std::tuple()); }

bool MockBridge::DisableAd(const std::string& receiver) {
    Answer<void>(BridgeOp::DisableAd, std::tie(receiver));
    // The flag changes before the handler runs, so a handler that asks IsAdDisabled already sees
    // true. The handler is called before this method returns, and is skipped when there is no
    // Instance.
    isAdDisabledResult = true;
    if (auto facade = VQEvents::S().Instance) facade->AdDisabledMessageHandler("success");
    return true;
}

void MockBridge::EnableAd(const std::string& receiver) {
    Answer<void>(BridgeOp::EnableAd, std::tie(receiver));
    isAdDisabledResult = false;
    if (auto facade = VQEvents::S().Instance) facade->AdEnabledMessageHandler("success");
}

int MockBridge::GetBannerWidth() {
    return Answer(BridgeOp::GetBannerWidth, engine::Screen::width() / 2, std::tuple());
}

int MockBridge::GetBannerHeight() {
    // The multiplication comes first to keep the integer ratio: a width of 1080 gives 54000 / 320
    // = 168, whereas 50 / 320 alone would be 0.
    return Answer(BridgeOp::GetBannerHeight, engine::Screen::width() * 50 / 320, std::tuple());
}

std::string MockBridge::GetSocialNetworks() {
    return Answer(BridgeOp::GetSocialNetworks, std::string(R"(["facebook","vk","twitter"])"), std::tuple());
}

}  // namespace VQEvents
