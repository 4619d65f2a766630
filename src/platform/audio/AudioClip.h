#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: a name, its length and its samples, mixed down to one channel. Clips are shared and
// their sound never changes. A clip read from a file knows its length from the file's header and
// decodes its samples the first time they are read, so a run that nobody hears decodes none.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // A sound file (WAV, Ogg Vorbis, FLAC, read with libsndfile); null when its header cannot be
    // read, which the first time in a run logs an error naming the file. A file read before in
    // this run, unchanged since, gives the same clip again.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string name);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const;
    int frequency() const { return frequency_; }
    // The file's channels (the samples are their average).
    int channels() const { return channels_; }
    // Sample frames.
    int samples() const { return frames_; }
    // Every sample frame (silent where the file holds fewer than its header said).
    const std::vector<float>& data() const {
        if (!file_.empty()) Decode();
        return samples_;
    }

    // The signal at a time in seconds, linearly interpolated; 0 outside the clip.
    float SampleAt(double seconds) const { return SampleAtFrame(seconds * frequency_); }
    // The same at a position in sample frames (0 <= frame < samples() inside the clip).
    float SampleAtFrame(double frame) const {
        const std::vector<float>& samples = data();
        if (!(frame >= 0) || frame >= static_cast<double>(samples.size())) return 0;
        const auto index = static_cast<std::size_t>(frame);
        const float next = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
        return samples[index] +
               (next - samples[index]) * static_cast<float>(frame - static_cast<double>(index));
    }

private:
    AudioClip(std::string name, int frequency, int channels, int frames, std::string file);
    static std::shared_ptr<AudioClip> Open(const std::string& file, std::string name);
    // Reads the samples from file_, then forgets the file.
    void Decode() const;

    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    mutable std::string file_;  // until the samples are decoded
    mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
