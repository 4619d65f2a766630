/*
 * Appends each block the mixer puts out to one growing buffer, where a sample's index divided by
 * the sample rate is its time. The run's id is kept so that the destructor leaves the mixer of a
 * later run alone.
 */
#include "support/AudioCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/core/RunState.h"

namespace testing_support {

AudioCapture::AudioCapture() : run_(engine::RunState::Current().id()) {
    connection_ = engine::AudioMixer::Get().blockMixed.Subscribe(
        [this](const float* block, int count) { samples_.insert(samples_.end(), block, block + count); });
}

// The mixer goes with its run.
AudioCapture::~AudioCapture() {
    if (engine::RunState::Current().id() == run_)
        engine::AudioMixer::Get().blockMixed.Unsubscribe(connection_);
}

double AudioCapture::seconds() const {
    return static_cast<double>(samples_.size()) / engine::AudioMixer::kSampleRate;
}

float AudioCapture::Peak(double from, double to) const {
    // Times before the start map to index 0 and times past the end to the size, so an empty range
    // gives a peak of 0.
    const auto at = [this](double t) {
        const auto index = static_cast<std::size_t>(std::max(0.0, t) * engine::AudioMixer::kSampleRate);
        return std::min(index, samples_.size());
    };
    float peak = 0;
    for (std::size_t i = at(from); i < at(to); ++i) peak = std::max(peak, std::abs(samples_[i]));
    return peak;
}

}  // namespace testing_support
