#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// A single audio toggle: on sets sound and music on at full volume, off sets both off at 0.
// It starts from the saved "sound" read with default 0, so a fresh install starts off.
class SoundSettingsSpecial : public engine::Component {
public:
    std::string sprOn;
    std::string sprOff;
    engine::Ref<engine::Image> imBtn;
    bool isOn = false;

    void Start() override;
    // Bound to the toggle's button.
    void PressBtn();

private:
    void Set(bool on);
};
