#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Points SDL's audio at its disk driver while it lives (SDL_AUDIODRIVER=disk, in this process and
// the processes it starts): what a sound device plays lands in a file, as raw 32-bit floats in the
// format the device was opened with, paced like a sound card. Make it before the device opens.
class DiskAudioDriver {
public:
    explicit DiskAudioDriver(std::filesystem::path file);
    ~DiskAudioDriver();
    DiskAudioDriver(const DiskAudioDriver&) = delete;
    DiskAudioDriver& operator=(const DiskAudioDriver&) = delete;

    // The samples the device played (mono), once it has closed.
    std::vector<float> Played() const;

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::filesystem::path file_;
    std::vector<Saved> saved_;
};

}  // namespace testing_support
