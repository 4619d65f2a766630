#pragma once
#include "ads/LogOnlyBridge.h"

namespace VQEvents {

// The tvOS bridge: debug lines only.
class tvOSBridge : public LogOnlyBridge {
public:
    tvOSBridge() : LogOnlyBridge(BridgePlatform::TvOS) {}
};

}  // namespace VQEvents
