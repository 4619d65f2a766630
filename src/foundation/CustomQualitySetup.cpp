/*
 * Turns the project's memory tiers into one engine quality level. The first Start in a run claims
 * the job and waits for the configuration; its callback then copies and sorts the tiers, Calculate
 * finds the index for the device's memory, and SetLevel applies that tier. testInfo collects the
 * outcome along the way for the log and the debug overlay.
 */
#include "foundation/CustomQualitySetup.h"

#include <algorithm>

#include "foundation/CDebug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "platform/system/QualitySettings.h"
#include "sdk/VQParseJsonConfig.h"

namespace CustomQualitySetup {

using VQConfigsParser::VQParseJsonConfig;

CustomQualitySetup::Statics& CustomQualitySetup::S() { return engine::PerRun<Statics>(); }

void CustomQualitySetup::Start() {
    auto& s = S();
    if (s.customCodeEnable) CustomMode = s.ccCustomMode;
    // Later copies remove themselves, so the tiers are applied from one object.
    if (s.used) {
        engine::Destroy(&gameObject());
        return;
    }
    s.used = true;
    engine::DontDestroyOnLoad(&gameObject());

    VQParseJsonConfig::EnsureReader();
    // The callback may run after this object is gone; the Ref is tested so that it does not call
    // into a destroyed component.
    engine::Ref<CustomQualitySetup> self(this);
    VQParseJsonConfig::isParseEnd([self] {
        if (self) self->StartCustomQuality();
    });
}

void CustomQualitySetup::StartCustomQuality() {
    const auto project = VQParseJsonConfig::GetVQProjectInfo();
    // Without tiers the engine keeps its present quality level.
    if (!project || project->customQualitySettings.empty()) return;
    customQualitySettings.clear();
    for (const auto& tier : project->customQualitySettings)
        customQualitySettings.push_back({tier.ram, tier.qualityLevel, tier.masterTextureLimit});
    // Calculate takes the first tier above the device's memory, which is the tightest fit only in
    // ascending order.
    std::sort(customQualitySettings.begin(), customQualitySettings.end(),
              [](const CustomQualitySetting& a, const CustomQualitySetting& b) { return a.ram < b.ram; });
    Calculate();
}

// With tiers 1024, 2048 and 4096, a device of 3000 gets index 2, and one of exactly 2048 also gets
// 2 because the comparison is strict. A device of 6000 matches none and passes 3, which SetLevel
// clamps to the last tier.
void CustomQualitySetup::Calculate() {
    const int memory = engine::SystemInfo::systemMemorySize();
    testInfo = "RAM: " + std::to_string(memory);
    const auto count = static_cast<int>(customQualitySettings.size());
    for (int i = 0; i < count; ++i)
        if (customQualitySettings[static_cast<std::size_t>(i)].ram > memory) {
            SetLevel(i);
            return;
        }
    SetLevel(count);
}

void CustomQualitySetup::SetLevel(int index) {
    testInfo += " Level " + std::to_string(index);
    CDebug::Log("CustomQualitySetup: " + testInfo);
    // Must precede the clamp: with no tiers the upper bound would be -1, below the lower bound.
    if (customQualitySettings.empty()) return;
    const int last = static_cast<int>(customQualitySettings.size()) - 1;
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, last));
    const CustomQualitySetting& tier = customQualitySettings[at];
    engine::QualitySettings::SetQualityLevel(tier.qualityLevel, true);
    if (!CustomMode) engine::QualitySettings::SetMasterTextureLimit(tier.overrideMasterTextureLevel);
}

void CustomQualitySetup::OnGUI() {
    if (!engine::Application::isDebugBuild()) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Sizing by the shorter side keeps the text alike in both orientations: at 1920x1080 the font
    // is 43 and the box 960 by 72.
    const float shorter = std::min(w, h);
    engine::GUIStyle style = engine::GUI::skin().box;
    style.fontSize = static_cast<int>(shorter / 25);
    style.alignment = engine::TextAnchor::UpperLeft;
    engine::GUI::Box({0, 0, w / 2, shorter / 15}, testInfo, style);
}

}  // namespace CustomQualitySetup
