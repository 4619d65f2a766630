#pragma once
#include "ads/Mark.h"

namespace ZevaZoz::InterstitialManager {

// A placement that a scene event triggers.
class CustomMark : public Mark {
public:
    void SendCustomMark() { SendMark(); }
};

}  // namespace ZevaZoz::InterstitialManager
