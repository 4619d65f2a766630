/*
 * Returns the kept clip while the file's size and write time both match those stored with it, and
 * otherwise reads it again.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/core/RunState.h"

namespace engine {

AudioClipCache& AudioClipCache::Get() { return PerRun<AudioClipCache>(); }

AudioClipPtr AudioClipCache::Find(const std::string& file, const std::string& name,
                                  const std::function<AudioClipPtr()>& read) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Without a size and a time a change could not be noticed, so the clip is read and not kept.
    if (ec) return read();
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, ec);
    if (ec) return read();
    const auto key = std::make_pair(file, name);
    if (auto it = clips_.find(key);
        it != clips_.end() && it->second.size == size && it->second.written == written)
        return it->second.clip;
    // A failed read also drops the older entry.
    AudioClipPtr clip = read();
    if (clip)
        clips_[key] = {size, written, clip};
    else
        clips_.erase(key);
    return clip;
}

}  // namespace engine
