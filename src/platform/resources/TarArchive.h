#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the regular files of a tar archive (ustar) held in memory; other entries are skipped.
class TarArchive {
public:
    struct Entry {
        std::string path;
        std::string data;
    };

    // The files in archive order, or nothing (with `error` set) when the archive is damaged.
    static std::optional<std::vector<Entry>> Read(std::string_view archive, std::string& error);
};

}  // namespace engine
