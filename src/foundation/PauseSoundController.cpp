#include "foundation/PauseSoundController.h"

#include "battle/NGameMenu.h"
#include "foundation/UserSettings.h"
#include "platform/core/Time.h"

namespace {
constexpr double kCheckInterval = 0.2;  // seconds of game time
}

void PauseSoundController::Start() { StartCoroutine(Watch()); }

void PauseSoundController::OnDestroy() {
    if (muting_) Restore();
}

bool PauseSoundController::MenuPaused() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    return menu != nullptr && menu->State() == NGameMenuState::Pause;
}

// The pause stops game time, so the wait before a check also ends when the menu pauses: a
// wait on game time alone would never see the pause it is waiting for.
engine::Routine PauseSoundController::Watch() {
    for (;;) {
        while (!MenuPaused()) {
            Remember();
            const double next = engine::Time::time() + kCheckInterval;
            co_await engine::Until([next] { return MenuPaused() || engine::Time::time() >= next; });
        }
        Mute();
        while (MenuPaused()) co_await engine::Seconds(kCheckInterval);
        Restore();
    }
}

void PauseSoundController::Remember() {
    wasSound = UserSettings::SoundEnabled();
    wasMusic = UserSettings::MusicEnabled();
    wasMusicValue = UserSettings::MusicVolume();
    wasSoundValue = UserSettings::SoundVolume();
}

void PauseSoundController::Mute() {
    constexpr auto kTemporary = UserSettings::Change::TemporaryMute;
    muting_ = true;
    UserSettings::SetSoundEnabled(false, kTemporary);
    UserSettings::SetMusicEnabled(false, kTemporary);
    UserSettings::SetSoundVolume(0, kTemporary);
    UserSettings::SetMusicVolume(0, kTemporary);
}

void PauseSoundController::Restore() {
    constexpr auto kTemporary = UserSettings::Change::TemporaryMute;
    muting_ = false;
    UserSettings::SetSoundEnabled(wasSound, kTemporary);
    UserSettings::SetMusicEnabled(wasMusic, kTemporary);
    UserSettings::SetSoundVolume(wasSoundValue, kTemporary);
    UserSettings::SetMusicVolume(wasMusicValue, kTemporary);
}
