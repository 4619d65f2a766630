/*
 * Once a frame, adds up the registered sources into one block as long as the real time that has
 * passed, then raises blockMixed with it. When not mixing, sources are still rendered, without a
 * buffer.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Get() { return PerRun<AudioMixer>(); }

AudioMixer::AudioMixer() : startTime_(TimeState::Get().realtime) {
    FrameHooks::Add(FrameStage::Audio, [this] { MixFrame(); });
}

// Adding twice has no effect; a second entry would render the source twice per block.
void AudioMixer::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.emplace_back(&source);
}

void AudioMixer::Remove(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s == &source || !s; });
}

void AudioMixer::RecordPlay(const std::string& clip, float volume, bool oneShot) {
    if (plays_.size() == kPlaysKept) plays_.pop_front();
    plays_.push_back({clip, volume, TimeState::Get().realtime, oneShot});
}

float AudioMixer::lastPeak() const {
    float peak = 0;
    for (float s : block_) peak = std::max(peak, std::abs(s));
    return peak;
}

void AudioMixer::MixFrame() {
    const double elapsed = TimeState::Get().realtime - startTime_;
    // Counted from the total time, so rounding never builds up: at 1000 frames a second, steps of
    // 1.6 ms give totals 2, 3, 5 and blocks of 2, 1, 2.
    const auto target = static_cast<std::int64_t>(std::llround(elapsed * kSampleRate));
    const int frames = static_cast<int>(std::max<std::int64_t>(0, target - framesMixed_));
    const bool mixing = this->mixing();
    block_.assign(mixing ? static_cast<std::size_t>(frames) : 0, 0.0f);
    if (frames == 0) return;
    const AudioListener* listener = AudioListener::Current();
    const bool paused = AudioListener::pause();
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    // A source may come or go while it renders: the pass walks a copy, kept to save its allocation.
    rendering_.assign(sources_.begin(), sources_.end());
    for (const auto& ref : rendering_)
        if (AudioSource* source = ref.Get(); source && source->isActiveAndEnabled())
            source->Render(mixing ? block_.data() : nullptr, frames, kSampleRate, listener, paused);
    // Advances even when not mixing, so mixing that starts later has no backlog to catch up.
    framesMixed_ += frames;
    if (mixing) blockMixed.Raise(block_.data(), frames);
}

}  // namespace engine
