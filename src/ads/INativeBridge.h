#pragma once
#include <string>

#include "ads/NativeBridgeOperations.h"

namespace VQEvents {

// Every call from the game into the native advertising SDK, in slot order. No operation lets a
// failure reach its caller: it is logged and answered with false, 0 or "". `DisableAd` answers
// whether the request reached the native SDK, so that a request that will never be answered
// can be finished at once.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;

    bool DebugMode() const { return debugMode_; }
    void SetDebugMode(bool on) { debugMode_ = on; }

#define VQ_BRIDGE_SLOT(name, result, parameters, arguments) virtual result name parameters = 0;
    VQ_NATIVE_BRIDGE_OPERATIONS(VQ_BRIDGE_SLOT, VQ_BRIDGE_SLOT)
#undef VQ_BRIDGE_SLOT

private:
    bool debugMode_ = false;
};

}  // namespace VQEvents
