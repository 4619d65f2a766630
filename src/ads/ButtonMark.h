#pragma once
#include "ads/Mark.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace ZevaZoz::InterstitialManager {

// A placement on a button: each click of the button on its own object asks, while enabled.
class ButtonMark : public Mark {
public:
    engine::Ref<engine::Button> currentButton;

    void OnEnable() override;
    void OnDisable() override;
    void Click() { SendMark(); }
};

}  // namespace ZevaZoz::InterstitialManager
