#pragma once
#include <chrono>
#include <filesystem>

namespace engine {

// Keeps a damaged SQLite file for later inspection instead of deleting it.
class DamagedFile {
public:
    DamagedFile() = delete;

    // Renames `file` to "<file>.damaged-<UTC time of `now`>", adding "-2", "-3", ... when that
    // name is taken, and moves SQLite's journal files along ("<file>-journal" to
    // "<new name>-journal", ...) so that they cannot be replayed into a new file. Returns the
    // new name; throws std::filesystem::filesystem_error when a move fails.
    static std::filesystem::path MoveAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);

    // Copies `file` to the same kind of free name, with its write-ahead log ("<file>-wal") when
    // there is one, so that the copy opens with every committed change; the file stays in use.
    // Returns the copy's name; throws std::filesystem::filesystem_error when a copy fails.
    static std::filesystem::path CopyAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);
};

}  // namespace engine
