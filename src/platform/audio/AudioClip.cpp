#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <set>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
struct UnreadableFiles {
    std::set<std::string> reported;
};

// Logged, since the game only plays nothing where the clip should sound; once a run, since
// several parts of the game load the same clip.
std::shared_ptr<AudioClip> Unreadable(const std::string& file, const std::string& why) {
    if (PerRun<UnreadableFiles>().reported.insert(file).second)
        Debug::LogError("AudioClip: " + file + " cannot be read: " + why);
    return nullptr;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 1),
      channels_(channels),
      samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string name) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (sf == nullptr) return Unreadable(file, sf_strerror(nullptr));
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) *
                                   static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_float(sf, interleaved.data(), info.frames);
    sf_close(sf);
    if (read < 0 || info.channels <= 0 || info.samplerate <= 0) return Unreadable(file, "no samples");
    std::vector<float> mono(static_cast<std::size_t>(read));
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += interleaved[frame * info.channels + c];
        mono[frame] = sum / static_cast<float>(info.channels);
    }
    return std::make_shared<AudioClip>(std::move(name), info.samplerate, info.channels, std::move(mono));
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(frequency_);
}

}  // namespace engine
