#pragma once
#include "sdk/DebugLineBridge.h"

namespace Metrova {

// A bridge for a platform without a native analytics library here: it only writes its debug
// lines.
template <BridgePlatform P>
class LogOnlyBridge final : public DebugLineBridge {
public:
    LogOnlyBridge() : DebugLineBridge(P) {}
};

using MacBridge = LogOnlyBridge<BridgePlatform::macOS>;
using UWPBridge = LogOnlyBridge<BridgePlatform::UWP>;
using iOSBridge = LogOnlyBridge<BridgePlatform::iOS>;
using tvOSBridge = LogOnlyBridge<BridgePlatform::tvOS>;

}  // namespace Metrova
