#pragma once
#include "ads/LogOnlyBridge.h"

namespace VQEvents {

// The UWP bridge: debug lines only.
class UWPBridge : public LogOnlyBridge {
public:
    UWPBridge() : LogOnlyBridge(BridgePlatform::UWP) {}
};

}  // namespace VQEvents
