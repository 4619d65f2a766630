#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: a name, its length and its samples, mixed down to one channel. Clips are
// shared and never change once loaded.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Decodes a sound file (WAV, Ogg Vorbis, FLAC) with libsndfile; null when it cannot be read,
    // which the first time in a run logs an error naming the file.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    int frequency() const { return frequency_; }
    // The file's channels (the samples are their average).
    int channels() const { return channels_; }
    // Sample frames.
    int samples() const { return static_cast<int>(samples_.size()); }
    const std::vector<float>& data() const { return samples_; }

    // The signal at a time in seconds, linearly interpolated; 0 outside the clip.
    float SampleAt(double seconds) const { return SampleAtFrame(seconds * frequency_); }
    // The same at a position in sample frames (0 <= frame < samples() inside the clip).
    float SampleAtFrame(double frame) const {
        if (!(frame >= 0) || frame >= static_cast<double>(samples_.size())) return 0;
        const auto index = static_cast<std::size_t>(frame);
        const float next = index + 1 < samples_.size() ? samples_[index + 1] : 0.0f;
        return samples_[index] +
               (next - samples_[index]) * static_cast<float>(frame - static_cast<double>(index));
    }

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
