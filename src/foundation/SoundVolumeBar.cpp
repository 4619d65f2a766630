/*
 * Supplies the shared volume slider with the functions for sound effects: how to read, write and
 * watch the setting, and how to flip its switch.
 */
#include "foundation/SoundVolumeBar.h"

#include "shell/NMenu.h"

namespace {
// Through the main menu's sound buttons, as a tap on them would.
void SwitchOff() {
    // The button named for the enabled state is the one that switches sound off; SwitchOn uses its
    // counterpart. Without a menu neither does anything.
    if (NMenu* menu = NMenu::S().Instance.Get()) menu->OnSoundEnabledButton_Click();
}
void SwitchOn() {
    if (NMenu* menu = NMenu::S().Instance.Get()) menu->OnSoundDisabledButton_Click();
}
const AudioVolumeBar::Setting kSound{UserSettings::SoundEnabled,
                                     UserSettings::SoundVolume,
                                     UserSettings::SetSoundVolume,
                                     UserSettings::SoundChanged,
                                     SwitchOff,
                                     SwitchOn};
}  // namespace

SoundVolumeBar::SoundVolumeBar() : AudioVolumeBar(kSound) {}
