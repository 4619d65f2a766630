#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"

namespace testing_support {

// Records everything the run's mixer outputs from the moment it is made.
class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    const std::vector<float>& samples() const { return samples_; }
    double seconds() const;
    // Largest absolute sample between two times (seconds since the capture began).
    float Peak(double from, double to) const;
    float PeakSince(double from) const { return Peak(from, seconds()); }
    void Clear() { samples_.clear(); }

private:
    std::vector<float> samples_;
    engine::Connection connection_;
    std::uint64_t run_;
};

}  // namespace testing_support
