#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioListener;
class AudioMixer;

// Plays a clip, and one-shots over it, into the mixer. Playback runs on real time, as a
// device's audio does: the game's time scale does not slow it; the global pause
// (AudioListener::SetPause) holds every source where it is.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;  // 0..1 (clamped when mixed)
    bool loop = false;
    bool playOnAwake = true;  // plays the clip whenever the source is enabled
    bool mute = false;
    // 0: heard at its volume wherever it is; 1: fades with its distance to the listener
    // (full up to minDistance, then minDistance / distance, silent beyond maxDistance).
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    // Playing: restarts the clip; stopped or paused: plays from time().
    void Play();
    // Holds the clip where it is; Play or UnPause continue it.
    void Pause();
    void UnPause();
    // Stops the clip and its one-shots; time goes back to 0.
    void Stop();
    // The clip is playing (also while the global pause holds it, and while muted).
    bool isPlaying() const;
    // Position in the clip, seconds; setting it jumps (clamped to the clip).
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    // Plays a clip once over whatever plays, at volume × volumeScale; it ends with its clip
    // and stops with the source.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    struct Voice {
        AudioClipPtr clip;
        double position = 0;
        float scale = 1;
        float lastGain = -1;  // the gain the previous block ended at; below 0: none yet
    };

    // Adds this block's sound at `rate` frames a second, as heard by `listener` (none: from
    // nowhere); advances the clip and the one-shots unless the global pause holds them. Without
    // `out` (nobody takes the samples) it only advances them, exactly as far.
    void Render(float* out, int frames, int rate, const AudioListener* listener, bool globalPause);
    float DistanceGain(const AudioListener* listener) const;
    // Adds one voice's block (when `out` is there) at a gain that moves from its last value to
    // `gain`, and advances it; false when its clip ended (a looping voice wraps instead).
    static bool RenderVoice(Voice& voice, bool looping, float* out, int frames, int rate, float gain);

    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    double position_ = 0;
    float lastGain_ = -1;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
