#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"

namespace engine {

void AudioSource::OnEnable() {
    AudioMixer::Get().Add(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioMixer::Get().Remove(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    if (state_ == State::Playing) position_ = 0;
    state_ = State::Playing;
    lastGain_ = -1;
    AudioMixer::Get().RecordPlay(clip->name(), volume, false);
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return state_ == State::Playing; }

void AudioSource::SetTime(float seconds) {
    const double end = clip ? clip->length() : 0.0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, end);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    oneShots_.push_back({oneShot, 0, volumeScale, -1});
    AudioMixer::Get().RecordPlay(oneShot->name(), volume * volumeScale, true);
}

float AudioSource::DistanceGain(const AudioListener* listener) const {
    if (spatialBlend <= 0) return 1;
    if (listener == nullptr) return 1 - std::min(spatialBlend, 1.0f);
    const float distance = Vector3::Distance(transform().position(), listener->transform().position());
    float attenuated = 0;
    if (distance <= maxDistance) attenuated = distance <= minDistance ? 1 : minDistance / distance;
    const float blend = std::min(spatialBlend, 1.0f);
    return (1 - blend) + blend * attenuated;
}

namespace {

// The first output frame from `first` on (up to `frames`) whose clip position, `base` + `step` ×
// (frame − `start`), has reached `length`; `frames` when none has. Positions grow with the frame,
// so a guess is walked to the exact frame by the same expression that places the samples.
int FrameReaching(double base, double step, double length, int start, int first, int frames) {
    const auto reached = [&](int frame) { return base + step * (frame - start) >= length; };
    const double guess = std::ceil((length - base) / step);
    int frame = first;
    if (guess >= frames - start)
        frame = frames;
    else if (guess > first - start)
        frame = start + static_cast<int>(guess);
    while (frame > first && reached(frame - 1)) --frame;
    while (frame < frames && !reached(frame)) ++frame;
    return frame;
}

}  // namespace

// Walks the clip in its own sample frames, `step` of them per output frame, in stretches between
// its wraps. Without `out` it only moves on: the stretches and the positions are the same.
bool AudioSource::RenderVoice(Voice& voice, bool looping, float* out, int frames, int rate, float gain) {
    const AudioClip& clip = *voice.clip;
    const double length = clip.samples();
    const double step = static_cast<double>(clip.frequency()) / rate;
    const float from = voice.lastGain < 0 ? gain : voice.lastGain;
    const float glide = (gain - from) / static_cast<float>(frames);
    double base = voice.position * clip.frequency();  // the clip position at output frame `start`
    int start = 0;
    int first = 0;  // the first frame checked for the end: a wrapped stretch plays its first frame
    bool sounding = true;
    for (;;) {
        const int end = FrameReaching(base, step, length, start, first, frames);
        if (out != nullptr)
            for (int i = start; i < end; ++i)
                out[i] += clip.SampleAtFrame(base + step * (i - start)) *
                          (from + glide * static_cast<float>(i + 1));
        const double reached = base + step * (end - start);
        if (end == frames || !looping || length <= 0) {
            sounding = end == frames;
            voice.position = reached / clip.frequency();
            break;
        }
        base = reached - length;
        start = end;
        first = end + 1;
    }
    voice.lastGain = gain;
    return sounding;
}

void AudioSource::Render(float* out, int frames, int rate, const AudioListener* listener, bool globalPause) {
    if (state_ == State::Stopped && oneShots_.empty()) return;  // nothing sounds (Play starts afresh)
    if (globalPause) {
        // Held where they are; they come back from silence, without a click.
        lastGain_ = 0;
        for (auto& shot : oneShots_) shot.lastGain = 0;
        return;
    }
    const float base =
        mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume() * DistanceGain(listener);
    if (state_ == State::Playing && clip) {
        Voice main{clip, position_, 1, lastGain_};
        const bool sounding = RenderVoice(main, loop, out, frames, rate, base);
        lastGain_ = main.lastGain;
        position_ = main.position;
        if (!sounding) {
            state_ = State::Stopped;
            position_ = 0;
        }
    }
    std::erase_if(oneShots_, [&](Voice& shot) {
        return !RenderVoice(shot, false, out, frames, rate, base * shot.scale);
    });
}

}  // namespace engine
