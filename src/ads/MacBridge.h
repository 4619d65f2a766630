#pragma once
#include "ads/LogOnlyBridge.h"

namespace VQEvents {

// The macOS bridge: debug lines only.
class MacBridge : public LogOnlyBridge {
public:
    MacBridge() : LogOnlyBridge(BridgePlatform::MacOS) {}
};

}  // namespace VQEvents
