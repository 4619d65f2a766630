#pragma once
#include <string>

namespace Metrova {

// Info texts that the analytics dispatcher can hand out; all "" until something sets them.
class NativeInfo {
public:
    // The second text, a distribution-channel name, is kept and never read.
    static void SetParams(const std::string& appId, const std::string& channel);
    static const std::string& GetAppID() { return S().appId; }
    static const std::string& GetURL() { return S().statUrl; }
    static const std::string& GetDeviceInfo() { return S().deviceInfo; }
    static const std::string& GetGeoInfo() { return S().geoInfo; }
    static const std::string& GetAppInfo() { return S().appInfo; }

private:
    struct Statics {
        std::string appId, statUrl, deviceInfo, geoInfo, appInfo, channel;
    };
    static Statics& S();
};

}  // namespace Metrova
