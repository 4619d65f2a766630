#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The engine's cache of loaded packages, in the data folder's "BundleCache": one folder per
// package address, holding the checked archive of each cached version. A run without a data
// folder caches nothing.
class BundleCache {
public:
    // Whether any version of the package at this address is cached. Throws
    // std::filesystem::filesystem_error when the cache cannot be read.
    static bool IsCached(const std::string& url);
    // Removes every cached package; false when something could not be removed.
    static bool ClearCache();
    // The cached archive of this version, or nothing; with a CRC other than 0 only a copy
    // whose CRC matches counts.
    static std::optional<std::string> Find(const std::string& url, int version, std::uint32_t crc);
    // Keeps the archive as this version's copy; false when it cannot be written.
    static bool Store(const std::string& url, int version, std::string_view archive);
    // Drops this version's copy, if there is one.
    static void Remove(const std::string& url, int version);

    static std::filesystem::path Folder();  // empty without a data folder
};

}  // namespace engine
