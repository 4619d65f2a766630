/*
 * Keeps slider, stored volume and switch in step from both sides: OnValueChange follows the
 * slider, OnSwitchChanged the switch.
 */
#include "foundation/AudioVolumeBar.h"

#include "platform/core/GameObject.h"

void AudioVolumeBar::Start() {
    bar = GetComponent<engine::Slider>();
    if (bar) bar->SetValueWithoutNotify(setting_.volume());
    setting_.changed().Subscribe(this, &AudioVolumeBar::OnSwitchChanged);
}

void AudioVolumeBar::OnDestroy() { setting_.changed().Unsubscribe(this, &AudioVolumeBar::OnSwitchChanged); }

void AudioVolumeBar::OnValueChange() {
    if (!bar) return;
    const float value = bar->value();
    // The slider is already on the matching side of 0 when the switch flips below, so
    // OnSwitchChanged finds nothing to change.
    setting_.setVolume(value, UserSettings::Change::PlayerChoice);
    if (setting_.enabled() && value == 0)
        setting_.switchOff();
    else if (!setting_.enabled() && value > 0)
        setting_.switchOn();
}

void AudioVolumeBar::OnSwitchChanged() {
    if (!bar) return;
    if (setting_.enabled() && bar->value() == 0) {
        setting_.setVolume(prevValue, UserSettings::Change::PlayerChoice);
        bar->SetValueWithoutNotify(prevValue);
    } else if (!setting_.enabled() && bar->value() > 0) {
        // Saved before the slider is zeroed: a volume of 0.7 comes back as 0.7 at the next
        // switch-on.
        prevValue = bar->value();
        setting_.setVolume(0, UserSettings::Change::PlayerChoice);
        bar->SetValueWithoutNotify(0);
    }
}
