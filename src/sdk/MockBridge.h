#pragma once
#include <string>

#include "sdk/DebugLineBridge.h"

namespace Metrova {

// The log-only bridge for trying the analytics layer out; beside the interface it answers the
// dispatcher's resume and info calls with a line each.
class MockBridge final : public DebugLineBridge {
public:
    MockBridge() : DebugLineBridge(BridgePlatform::Mock) {}

    void ResumeApp() const { Line("ResumeApp"); }
    std::string GetAppID() const { return Answer("GetAppID"); }
    std::string GetURL() const { return Answer("GetURL"); }
    std::string GetDeviceInfo() const { return Answer("GetDeviceInfo"); }
    std::string GetGeoInfo() const { return Answer("GetGeoInfo"); }
    std::string GetAppInfo() const { return Answer("GetAppInfo"); }

private:
    std::string Answer(const char* name) const {
        Line(name);
        return "";
    }
};

}  // namespace Metrova
