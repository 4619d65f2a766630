/*
 * Plays a random clip from a named set. Sound switch and volume are read from the settings at each
 * call, so a change applies from the next sound on.
 */
#include "shell/SpinerSound.h"

#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/math/Random.h"

SpinerSound::Statics& SpinerSound::S() { return engine::PerRun<Statics>(); }

void SpinerSound::Awake() { S().instance = this; }

void SpinerSound::Start() { audioSource_ = GetComponent<engine::AudioSource>(); }

void SpinerSound::Play(const std::string& name) {
    for (const StrSound& set : sounds) {
        // The first set with the name answers; a later duplicate is never reached.
        if (set.name != name) continue;
        if (set.clips.empty()) return;
        // The upper bound is exclusive for integers: 3 clips give 0 to 2.
        const auto pick = engine::Random::Range(0, static_cast<int>(set.clips.size()));
        engine::AudioSource* source = audioSource_.Get();
        if (!source) return;
        source->SetEnabled(UserSettings::SoundEnabled());
        if (!source->enabled()) return;
        source->volume = UserSettings::SoundVolume();
        source->PlayOneShot(set.clips[static_cast<std::size_t>(pick)]);
        return;
    }
}
