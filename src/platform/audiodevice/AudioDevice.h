#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

// Plays the mixer's output through the sound device (SDL2's audio, 44.1 kHz mono): every block the
// mixer makes from now on is queued as it comes, once a frame. The queue is kept short, so that
// what is heard stays in step with the frames: a block that would take it past kMaxQueuedSeconds
// keeps only its newest part, and a queue that ran dry starts again behind a short lead of
// silence, so that the device does not starve between two frames.
class AudioDevice {
public:
    static constexpr double kMaxQueuedSeconds = 0.1;

    // Opens the default output device; when SDL has no audio or no device, logs why and stays
    // silent (check ok()).
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool ok() const { return device_ != 0; }
    // Sample frames queued for the device since it opened, and those left out to keep up.
    std::int64_t framesQueued() const { return framesQueued_; }
    std::int64_t framesDropped() const { return framesDropped_; }
    // Seconds of sound queued and not yet played.
    double queuedSeconds() const;

private:
    void Queue(const float* samples, int count);

    std::uint32_t device_ = 0;
    std::vector<float> lead_;  // silence as long as the device's own buffer, which it takes at once
    Connection connection_;
    std::uint64_t run_ = 0;
    std::int64_t framesQueued_ = 0;
    std::int64_t framesDropped_ = 0;
};

}  // namespace engine
