#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace scenes {

// The start-up scene's loading screen for the asset-bundle package: shows the loader's
// progress, speed and time left on its text, and logs each new reading.
class BundleLoadingScreen : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Connection progress_, speed_, time_;
    float progressValue_ = 0;
    std::string speedText_, timeText_, lastLine_;
    bool changed_ = false;
};

}  // namespace scenes
