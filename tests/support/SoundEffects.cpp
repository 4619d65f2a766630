/*
 * Creates a sound player for a test and lists one-shot sounds from the mixer's record of plays, in
 * its order.
 */
#include "support/SoundEffects.h"

#include "foundation/SoundPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"

namespace testing_support {

SoundPlayer* AddSoundPlayer() {
    // The settings are read first, so that they are loaded when the component is added.
    UserSettings::ReadPrefs();
    return engine::GameObject::Create("SoundPlayer")->AddComponent<SoundPlayer>();
}

std::vector<PlayedSound> OneShots() {
    std::vector<PlayedSound> out;
    for (const auto& play : engine::AudioMixer::Get().plays())
        if (play.oneShot) out.push_back({play.clip, play.volume});
    return out;
}

std::vector<std::string> OneShotNames() {
    std::vector<std::string> out;
    for (const auto& shot : OneShots()) out.push_back(shot.clip);
    return out;
}

}  // namespace testing_support
