#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace engine {

// The clips read from files in this run, so that a sound that several lists or scenes load is
// read and decoded once (the music folder holds the menu and game tracks again, and every battle
// loads its sea and songs anew). A file that changed since is read again.
class AudioClipCache {
public:
    // The run's cache.
    static AudioClipCache& Get();

    // The clip of `file` named `name`, from `decode` the first time (a null clip is not kept).
    AudioClipPtr Find(const std::string& file, const std::string& name,
                      const std::function<AudioClipPtr()>& decode);

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        AudioClipPtr clip;
    };
    std::map<std::pair<std::string, std::string>, Entry> clips_;
};

}  // namespace engine
