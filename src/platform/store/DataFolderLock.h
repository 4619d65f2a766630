#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine {

// Keeps other processes out of a data folder while it lives: a write lock on <folder>/run.lock,
// which the kernel drops when the process ends, however it ends, so a killed run leaves no stale
// lock behind. The lock is a POSIX record lock, held per process: take one per folder and process.
class DataFolderLock {
public:
    enum class State {
        Held,      // this process holds the folder
        InUse,     // another process holds it: Holder()
        ReadOnly,  // the folder cannot be written, so nothing needs guarding
        Failed,    // no lock could be tried: Problem()
    };

    // Locks `folder`, which exists, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State state() const { return state_; }
    pid_t Holder() const { return holder_; }
    const std::string& Problem() const { return problem_; }

private:
    int file_ = -1;
    State state_ = State::Failed;
    pid_t holder_ = 0;
    std::string problem_;
};

}  // namespace engine
