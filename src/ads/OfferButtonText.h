#pragma once
#include <memory>

#include "ads/InterstitialData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// An offer button's label: when created, the text on its own object gets the configured text of
// its item in the device's language.
class OfferButtonText : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::InterstitialManager::InterstitialData> interstitialData;
    engine::Ref<engine::Text> buttonText;

    void Awake() override;
};
