/*
 * Resolves a sound name to a clip and plays it either flat, through the component's own source, or
 * positioned, through a fresh copy of a template. Awake must run first: it publishes the instance,
 * fills the clip table that the whole run shares and secures the source. Both ways of playing
 * check the sound switch at the moment of the call, so switching sound off stops new sounds from
 * starting.
 */
#include "foundation/SoundPlayer.h"

#include <vector>

#include "foundation/CDebug.h"
#include "foundation/CustomAudioSource.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"

SoundPlayer::Statics& SoundPlayer::S() { return engine::PerRun<Statics>(); }

bool SoundPlayer::Enabled() { return UserSettings::SoundEnabled(); }

void SoundPlayer::Awake() {
    S().Instance = this;
    if (!S().soundsLoaded) {
        // Set before loading, so a later scene's player reuses the table even if the folder gave
        // no clips.
        S().soundsLoaded = true;
        for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>("Sounds"))
            S().sounds.emplace(clip->name(), clip);
    }
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) {
        source_ = gameObject().AddComponent<engine::AudioSource>();
        source_->playOnAwake = false;
    }
}

void SoundPlayer::Play(const std::string& name, float volume) { Play(Find(name), volume); }

void SoundPlayer::Play(const engine::AudioClipPtr& clip, float volume) {
    // A missing clip is silently ignored, so callers may pass the result of a failed lookup.
    if (!clip || !Enabled() || !source_) return;
    // The two volumes multiply: a setting of 0.5 and a volume of 0.8 play at 0.4.
    source_->PlayOneShot(clip, UserSettings::SoundVolume() * volume);
}

void SoundPlayer::PlayClick() { Play("click", ClickVolume); }

engine::AudioSource* SoundPlayer::Play3D(const std::string& name, const engine::Vector3& position) {
    return Play3D(Find(name), position);
}

engine::AudioSource* SoundPlayer::Play3D(const engine::AudioClipPtr& clip, const engine::Vector3& position) {
    if (!Enabled()) return nullptr;
    // Tested before the clip, so a missing template is logged even when the name matched nothing.
    if (!CustomSource) {
        CDebug::LogError("CustomSource not assigned!", this);
        return nullptr;
    }
    if (!clip) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*CustomSource, position, engine::Quaternion::Identity());
    auto* source = copy->GetComponent<engine::AudioSource>();
    if (source) {
        source->clip = clip;
        source->playOnAwake = true;
    }
    if (auto* custom = copy->GetComponent<CustomAudioSource>()) {
        custom->AutoPlay = true;
        custom->DestroyOnEnd = true;
    }
    // Null if the template's copy has no audio source, although the copy itself then still exists.
    return source;
}

engine::AudioClipPtr SoundPlayer::Find(const std::string& name) const {
    // An exact name wins, so "click" is not random while a clip of just that name exists.
    if (auto it = S().sounds.find(name); it != S().sounds.end()) return it->second;
    return GetRandomClip(name);
}

engine::AudioClipPtr SoundPlayer::GetRandomClip(const std::string& name) const {
    std::vector<engine::AudioClipPtr> matches;
    // The match is case-sensitive and may sit anywhere in the name; an empty name matches every
    // clip.
    for (const auto& [clipName, clip] : S().sounds)
        if (clipName.find(name) != std::string::npos) matches.push_back(clip);
    if (matches.empty()) return nullptr;
    // The upper bound is exclusive, which keeps the index within the list.
    return matches[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(matches.size())))];
}

std::string SoundPlayer::GetRandomSound(const std::string& name) const {
    const engine::AudioClipPtr clip = GetRandomClip(name);
    return clip ? clip->name() : "";
}
