#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;  // from the start, l_len 0: to any end
    return lock;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "run.lock";
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) {
        state_ = errno == EROFS || errno == EACCES || errno == EPERM ? State::ReadOnly : State::Failed;
        problem_ = path.string() + ": " + std::strerror(errno);
        return;
    }
    // The holder may let go between the failed lock and the question who holds it: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock lock = WholeFile(F_WRLCK);
        if (::fcntl(file_, F_SETLK, &lock) == 0) {
            state_ = State::Held;
            return;
        }
        if (errno != EACCES && errno != EAGAIN) break;
        struct flock held = WholeFile(F_WRLCK);
        if (::fcntl(file_, F_GETLK, &held) == 0 && held.l_type != F_UNLCK) {
            state_ = State::InUse;
            holder_ = held.l_pid;
            return;
        }
    }
    state_ = State::Failed;
    problem_ = path.string() + ": " + std::strerror(errno);
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) ::close(file_);  // the lock ends with the file
}

}  // namespace engine
