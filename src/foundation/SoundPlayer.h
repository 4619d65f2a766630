#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Plays the named sound effects of the resource folder "Sounds" as one-shots on its own audio
// source, at the sound volume and only while sound is on. One per scene; the newest is Instance.
class SoundPlayer : public engine::Component {
public:
    struct Statics {
        engine::Ref<SoundPlayer> Instance;
        // Every clip of "Sounds" by name (the first of a name wins), loaded once per run.
        std::map<std::string, engine::AudioClipPtr> sounds;
        bool soundsLoaded = false;
    };
    static Statics& S();
    static SoundPlayer* Instance() { return S().Instance.Get(); }
    static bool Enabled();

    // The positioned sound's template: an audio source with a CustomAudioSource.
    std::optional<engine::Prefab> CustomSource;
    float ClickVolume = 1;

    void Awake() override;

    // The clip of that name, else one whose name contains it at random, else nothing; played at
    // the sound volume × `volume`.
    void Play(const std::string& name, float volume);
    void Play(const engine::AudioClipPtr& clip, float volume);
    void PlayClick();
    // A copy of CustomSource at the position that plays the clip once and removes itself; null
    // when sound is off, nothing matches or there is no template.
    engine::AudioSource* Play3D(const std::string& name, const engine::Vector3& position);
    engine::AudioSource* Play3D(const engine::AudioClipPtr& clip, const engine::Vector3& position);

    // A random clip name (or clip) containing `name`; "" (null) when none does.
    std::string GetRandomSound(const std::string& name) const;
    engine::AudioClipPtr GetRandomClip(const std::string& name) const;

private:
    engine::AudioClipPtr Find(const std::string& name) const;

    engine::Ref<engine::AudioSource> source_;
};
