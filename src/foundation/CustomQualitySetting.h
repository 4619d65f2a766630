#pragma once

namespace CustomQualitySetup {

// One memory tier: devices with less memory than `ram` megabytes get this quality level and
// texture limit.
struct CustomQualitySetting {
    int ram = 0;
    int qualityLevel = 0;
    int overrideMasterTextureLevel = 0;
};

}  // namespace CustomQualitySetup
