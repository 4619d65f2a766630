/*
 * Keeps the panel and its button in opposite states; either reference may be unset.
 */
#include "shell/SettingPanelControl.h"

void SettingPanelControl::SettingOn() { Show(true); }

void SettingPanelControl::SettingOff() { Show(false); }

void SettingPanelControl::Show(bool panel) {
    if (settingsButton) settingsButton->SetActive(!panel);
    if (SettingPanel) SettingPanel->SetActive(panel);
}
