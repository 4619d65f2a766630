#pragma once
#include "ads/Mark.h"

namespace ZevaZoz::InterstitialManager {

// A placement on a panel: asks each time the panel's object is enabled.
class WindowMark : public Mark {
public:
    void OnEnable() override { Show(); }
    void Show() { SendMark(); }
};

}  // namespace ZevaZoz::InterstitialManager
