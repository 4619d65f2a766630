#pragma once
#include <string>
#include <vector>

#include "foundation/CustomQualitySetting.h"
#include "platform/core/Component.h"

namespace CustomQualitySetup {

// A plugin of the SDK start-up: once the configuration is read, picks the engine's quality
// level and texture limit from the device memory and the project's memory tiers. One per run;
// the start-up host writes its settings into the copies below.
class CustomQualitySetup : public engine::Component {
public:
    bool CustomMode = false;  // true: the texture limit is left alone
    std::vector<CustomQualitySetting> customQualitySettings;  // by ram, ascending
    std::string testInfo;

    struct Statics {
        bool customCodeEnable = false;
        bool ccCustomMode = false;
        bool used = false;
    };
    static Statics& S();

    void StartCustomQuality();
    void Calculate();
    void SetLevel(int index);

    void Start() override;
    void OnGUI() override;
};

}  // namespace CustomQualitySetup
