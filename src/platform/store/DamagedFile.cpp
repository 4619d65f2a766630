/*
 * Puts a damaged file under a free, time-stamped name, by renaming or by copying. Both ways pick
 * the name through FreeName first and carry SQLite's side files along under it, since SQLite finds
 * them by the main file's name plus a suffix.
 */
#include "platform/store/DamagedFile.h"

#include <ctime>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path FreeName(const fs::path& file, std::chrono::system_clock::time_point now) {
    const std::string base = file.string() + ".damaged-" + UtcStamp(now);
    fs::path name = base;
    // symlink_status makes a dangling link count as taken too. A second file within the same
    // second gets "-2".
    for (int counter = 2; fs::exists(fs::symlink_status(name)); ++counter)
        name = base + "-" + std::to_string(counter);
    return name;
}

}  // namespace

fs::path DamagedFile::MoveAside(const fs::path& file, std::chrono::system_clock::time_point now) {
    const fs::path aside = FreeName(file, now);
    fs::rename(file, aside);
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
        const fs::path companion = file.string() + journal;
        if (fs::exists(companion)) fs::rename(companion, aside.string() + journal);
    }
    return aside;
}

fs::path DamagedFile::CopyAside(const fs::path& file, std::chrono::system_clock::time_point now) {
    const fs::path aside = FreeName(file, now);
    fs::copy_file(file, aside);
    // The -shm index is not copied, as SQLite rebuilds it from the log.
    const fs::path log = file.string() + "-wal";
    if (fs::exists(log)) fs::copy_file(log, aside.string() + "-wal");
    return aside;
}

}  // namespace engine
