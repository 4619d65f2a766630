/*
 * Forwards each static call to a bridge held in per-run state. The forwarding functions are
 * generated from the operation list, apart from GetSocialNetworks, which converts its answer.
 */
#include "ads/NativeBridge.h"

#include "ads/AndroidBridge.h"
#include "platform/core/RunState.h"
#include "platform/json/JsonNode.h"

namespace VQEvents {

namespace {
struct InstalledBridge {
    std::unique_ptr<INativeBridge> bridge;
};
}  // namespace

INativeBridge& NativeBridge::nativeBridge() {
    auto& installed = engine::PerRun<InstalledBridge>().bridge;
    // Created on first use, so a bridge installed earlier keeps the Android one from being made.
    if (!installed) installed = std::make_unique<AndroidBridge>();
    return *installed;
}

void NativeBridge::Install(std::unique_ptr<INativeBridge> bridge) {
    // The former bridge is destroyed here, so a reference obtained from nativeBridge() must not be
    // kept across this call. After a null is installed, the next use creates the Android bridge.
    engine::PerRun<InstalledBridge>().bridge = std::move(bridge);
}

bool NativeBridge::GetDebugMode() { return nativeBridge().DebugMode(); }
void NativeBridge::SetDebugMode(bool on) { nativeBridge().SetDebugMode(on); }

#define VQ_DISPATCHER_SLOT(name, result, parameters, arguments) \
    result NativeBridge::name parameters { return nativeBridge().name arguments; }
// Expands to nothing, because an operation in this slot is written by hand below with a different
// return type.
#define VQ_DISPATCHER_OWN(name, result, parameters, arguments)
VQ_NATIVE_BRIDGE_OPERATIONS(VQ_DISPATCHER_SLOT, VQ_DISPATCHER_OWN)
#undef VQ_DISPATCHER_SLOT
#undef VQ_DISPATCHER_OWN

std::vector<std::string> NativeBridge::GetSocialNetworks() {
    const std::string text = nativeBridge().GetSocialNetworks();
    std::vector<std::string> networks;
    // An empty text, as a log-only bridge answers, means no networks and is not parsed.
    if (text.empty()) return networks;
    for (const auto& element : engine::JsonNode::Parse(text).AsArray().Children())
        networks.push_back(element.Value());
    return networks;
}

}  // namespace VQEvents
