/*
 * Hands the shared slider code the music settings and two switches that go through the main menu's
 * click handlers; without a menu instance the switches do nothing.
 */
#include "foundation/MusicVolumeBar.h"

#include "shell/NMenu.h"

namespace {
// Through the main menu's music buttons, as a tap on them would.
void SwitchOff() {
    // The handler is named for the state being left, so Enabled switches off.
    if (NMenu* menu = NMenu::S().Instance.Get()) menu->OnMusicEnabledButton_Click();
}
void SwitchOn() {
    if (NMenu* menu = NMenu::S().Instance.Get()) menu->OnMusicDisabledButton_Click();
}
const AudioVolumeBar::Setting kMusic{UserSettings::MusicEnabled,
                                     UserSettings::MusicVolume,
                                     UserSettings::SetMusicVolume,
                                     UserSettings::MusicChanged,
                                     SwitchOff,
                                     SwitchOn};
}  // namespace

MusicVolumeBar::MusicVolumeBar() : AudioVolumeBar(kMusic) {}
