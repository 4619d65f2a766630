#pragma once
#include "ads/LogOnlyBridge.h"

namespace VQEvents {

// The iOS bridge: debug lines only.
class iOSBridge : public LogOnlyBridge {
public:
    iOSBridge() : LogOnlyBridge(BridgePlatform::IOS) {}
};

}  // namespace VQEvents
