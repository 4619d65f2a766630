#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/INativeBridge.h"

namespace VQEvents {

// The static dispatcher through which every call into the native advertising SDK passes, to
// the one installed bridge: the Android bridge unless another one is installed.
class NativeBridge {
public:
    NativeBridge() = delete;

    static INativeBridge& nativeBridge();
    // Replaces the installed bridge for the rest of the run.
    static void Install(std::unique_ptr<INativeBridge> bridge);

    static bool GetDebugMode();
    static void SetDebugMode(bool on);

#define VQ_DISPATCHER_SLOT(name, result, parameters, arguments) static result name parameters;
#define VQ_DISPATCHER_OWN(name, result, parameters, arguments)
    VQ_NATIVE_BRIDGE_OPERATIONS(VQ_DISPATCHER_SLOT, VQ_DISPATCHER_OWN)
#undef VQ_DISPATCHER_SLOT
#undef VQ_DISPATCHER_OWN

    // The networks the native SDK can share to: its JSON array of names, or none.
    static std::vector<std::string> GetSocialNetworks();
};

}  // namespace VQEvents
