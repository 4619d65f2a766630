#pragma once
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}
class AudioFader;

// One music track: plays its clip with a fade in and a fade out before the clip's end,
// follows the music switch and volume, can wait out the SDK's pause silently while its clip
// runs on, and tells the music player when it has ended.
class CustomMusicSource : public engine::Component {
public:
    engine::AudioClipPtr Clip;  // set by the music player
    bool DebugMode = false;     // "CMS " lines through CDebug
    bool Fade = true;
    float MaxVolume = 1;  // this track's full volume
    float FadeTime = 1.5f;
    bool Wait = false;    // paused: silent while the clip runs on
    bool stop = false;    // ending: no more pause or resume
    float wait_time = 0;  // clip position to return to on resume

    // Ends the track with its end fade.
    void Stop();
    // Silent (with a fade), the clip running on; remembers where the fade ends.
    void Pause();
    // Back at the remembered position, with a fade in; not while the music switch is off.
    void Resume();
    // Back at the remembered position at full volume at once; not while the music switch is off.
    void ForceResume();
    // The in-battle end: stops the track while the in-battle menu exists.
    void HandleEndEvent();

    bool IsSourcePlaying() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetFader(float from, float to, bool stopOnEnd);
    void RemoveFader();
    bool MayResume() const;
    void BeginEndFade();
    void ApplyMusicVolume();
    void HandlePauseEvent();
    void HandleResumeEvent();
    void HandleMusicChanged();
    // "CMS " + name + step; a step with a trailing blank names the object again after it.
    void Log(std::string_view step) const;

    engine::Ref<engine::AudioSource> source_;
    engine::Ref<AudioFader> fader_;
};
