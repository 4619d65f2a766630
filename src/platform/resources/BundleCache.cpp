/*
 * Keeps archives on disk as <CRC of address>/<version>.tar, beside a file holding the full
 * address. Lookups first confirm that address, then read the version's file; stores write in the
 * same order. Each public operation tests for an empty Folder first, because the paths built from
 * it would otherwise be relative to the working directory.
 */
#include "platform/resources/BundleCache.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/resources/Crc32.h"
#include "platform/system/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAddressFile = "address";

std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteAtomically(const fs::path& file, std::string_view content) {
    // The temporary file sits beside its target so that the rename stays within one file system
    // and readers never meet a half-written target.
    const fs::path temporary = file.string() + ".partial";
    {
        // The inner block closes the stream, flushing it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(content.data(), static_cast<std::streamsize>(content.size()))) return false;
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

// The package's folder: named by the CRC of its address, which its "address" file confirms.
fs::path PackageFolder(const std::string& url) {
    // Padded to eight hex digits: a CRC of 0x1a2b names the folder "00001a2b".
    return BundleCache::Folder() / fmt::format("{:08x}", Crc32(url));
}

fs::path VersionFile(const std::string& url, int version) {
    return PackageFolder(url) / fmt::format("{}.tar", version);
}

// Different addresses can share a CRC, so the folder name alone does not prove whose package it
// holds. A missing address file counts as no match.
bool HoldsAddress(const fs::path& folder, const std::string& url) {
    const auto address = ReadWhole(folder / kAddressFile);
    return address && *address == url;
}
}  // namespace

fs::path BundleCache::Folder() {
    const std::string& data = Application::persistentDataPath();
    return data.empty() ? fs::path() : fs::path(data) / "BundleCache";
}

bool BundleCache::IsCached(const std::string& url) {
    if (Folder().empty()) return false;
    const fs::path folder = PackageFolder(url);
    if (!fs::is_directory(folder) || !HoldsAddress(folder, url)) return false;
    // Leftover ".partial" files have another extension and do not count as versions.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tar") return true;
    return false;
}

bool BundleCache::ClearCache() {
    if (Folder().empty()) return true;
    std::error_code error;
    // Removing a folder that does not exist is no error, so clearing an empty cache succeeds.
    fs::remove_all(Folder(), error);
    return !error;
}

std::optional<std::string> BundleCache::Find(const std::string& url, int version, std::uint32_t crc) {
    if (Folder().empty() || !HoldsAddress(PackageFolder(url), url)) return std::nullopt;
    auto archive = ReadWhole(VersionFile(url, version));
    // The CRC is taken over the stored, uncompressed archive, the same bytes that BundleLoad
    // checks after inflating.
    if (!archive || (crc != 0 && Crc32(*archive) != crc)) return std::nullopt;
    return archive;
}

bool BundleCache::Store(const std::string& url, int version, std::string_view archive) {
    if (Folder().empty()) return false;
    std::error_code error;
    fs::create_directories(PackageFolder(url), error);
    // The address goes first, since Find ignores a folder without it; if that write reports
    // failure, the archive is not written.
    return !error && WriteAtomically(PackageFolder(url) / kAddressFile, url) &&
           WriteAtomically(VersionFile(url, version), archive);
}

void BundleCache::Remove(const std::string& url, int version) {
    if (Folder().empty()) return;
    std::error_code error;
    fs::remove(VersionFile(url, version), error);
}

}  // namespace engine
