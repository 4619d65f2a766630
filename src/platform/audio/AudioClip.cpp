/*
 * Makes clips from ready samples or from a sound file. For a file, FromFile asks the run's cache,
 * which calls Open on a miss; Open reads only the header, and Decode fetches the samples when
 * data() is first called. A non-empty file_ marks a clip as not yet decoded. Decoding changes
 * mutable members without a lock, so the first read of a clip must not happen on two threads at
 * once.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <limits>
#include <set>

#include "platform/audio/AudioClipCache.h"
#include "platform/core/Debug.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
struct UnreadableFiles {
    std::set<std::string> reported;
};

// Logged, since the game only plays nothing where the clip should sound; once a run, since
// several parts of the game load the same clip.
void ReportUnreadable(const std::string& file, const std::string& why) {
    if (PerRun<UnreadableFiles>().reported.insert(file).second)
        Debug::LogError("AudioClip: " + file + " cannot be read: " + why);
}
}  // namespace

// The samples must already be one value per frame, whatever the channel count says. Members
// initialise in declaration order, so frames_ takes the size before the vector is moved away. A
// rate of 0 or less becomes 1, which keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 1),
      channels_(channels),
      frames_(static_cast<int>(samples.size())),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int frequency, int channels, int frames, std::string file)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frames_(frames),
      file_(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string name) {
    return AudioClipCache::Get().Find(file, name, [&] { return Open(file, name); });
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& file, std::string name) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (sf == nullptr) {
        ReportUnreadable(file, sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(sf);
    // Frame counts are kept as int, so a longer file is refused; a file with 0 frames passes.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 ||
        info.frames > std::numeric_limits<int>::max()) {
        ReportUnreadable(file, "no samples");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), info.samplerate, info.channels, static_cast<int>(info.frames), file));
}

void AudioClip::Decode() const {
    const std::string file = std::move(file_);
    // Cleared before reading, so a failed decode is not tried again: the clip stays silent at its
    // full length.
    file_.clear();
    const auto frames = static_cast<std::size_t>(frames_);
    const auto channels = static_cast<std::size_t>(channels_);
    samples_.assign(frames * channels, 0.0f);
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (sf == nullptr) {
        ReportUnreadable(file, sf_strerror(nullptr));
    } else {
        // The file may have changed since its header was read, and more channels than expected
        // would write past the buffer.
        if (static_cast<std::size_t>(info.channels) != channels ||
            sf_readf_float(sf, samples_.data(), static_cast<sf_count_t>(frames)) < 0)
            ReportUnreadable(file, "no samples");
        sf_close(sf);
    }
    // Mixed down in place: a frame's average lands at or before its own first sample, so no
    // frame is overwritten before it is read.
    if (channels > 1)
        for (std::size_t frame = 0; frame < frames; ++frame) {
            float sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += samples_[frame * channels + c];
            // For stereo, frame 1 averages values 2 and 3 into slot 1.
            samples_[frame] = sum / static_cast<float>(channels);
        }
    samples_.resize(frames);
    samples_.shrink_to_fit();
}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

}  // namespace engine
