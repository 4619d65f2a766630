/*
 * Redirects SDL through two environment variables, keeps their earlier values for the destructor
 * to put back, and reads the recorded file as floats.
 */
#include "support/DiskAudioDriver.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace testing_support {

DiskAudioDriver::DiskAudioDriver(std::filesystem::path file) : file_(std::move(file)) {
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"SDL_AUDIODRIVER", "disk"},
                                      {"SDL_DISKAUDIOFILE", file_.string()}}) {
        const char* old = std::getenv(name.c_str());
        // Copied before setenv, which may invalidate the pointer; an unset variable is kept as
        // nullopt so that it is later removed, not left empty.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name.c_str(), value.c_str(), 1);
    }
}

DiskAudioDriver::~DiskAudioDriver() {
    for (const Saved& s : saved_) {
        if (s.value)
            ::setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            ::unsetenv(s.name.c_str());
    }
}

std::vector<float> DiskAudioDriver::Played() const {
    // A missing file gives no samples, and an incomplete float at the end is dropped.
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

}  // namespace testing_support
