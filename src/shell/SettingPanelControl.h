#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Opens the settings panel in place of its button, and back.
class SettingPanelControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> settingsButton;

    void SettingOn();
    void SettingOff();

private:
    void Show(bool panel);
};
