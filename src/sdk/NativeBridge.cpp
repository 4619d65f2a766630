/*
 * Supplies the bridge behind the forwarding calls, an AndroidBridge created together with the
 * run's holder, and answers the five info getters from NativeInfo, so those calls never reach the
 * bridge.
 */
#include "sdk/NativeBridge.h"

#include <memory>

#include "platform/core/RunState.h"
#include "sdk/AndroidBridge.h"
#include "sdk/NativeInfo.h"

namespace Metrova {

namespace {
// Owns the bridge, so a reference obtained from nativeBridge() must not outlive this holder.
struct Installed {
    std::unique_ptr<INativeBridge> bridge = std::make_unique<AndroidBridge>();
};
}  // namespace

INativeBridge& NativeBridge::nativeBridge() { return *engine::PerRun<Installed>().bridge; }

const std::string& NativeBridge::GetAppID() { return NativeInfo::GetAppID(); }
const std::string& NativeBridge::GetURL() { return NativeInfo::GetURL(); }
const std::string& NativeBridge::GetDeviceInfo() { return NativeInfo::GetDeviceInfo(); }
const std::string& NativeBridge::GetGeoInfo() { return NativeInfo::GetGeoInfo(); }
const std::string& NativeBridge::GetAppInfo() { return NativeInfo::GetAppInfo(); }

}  // namespace Metrova
