/*
 * Streams a web request's body into a temporary file and renames that onto the target once it is
 * complete. Run() gives the request TakePiece() as its body sink, which cuts the incoming pieces
 * into chunks for WriteChunk(); Run() itself writes the remainder. Inside the sink, a write error
 * is only noted in writeError_ and a stop in stopped_, and Run() judges both after the request has
 * returned.
 */
#include "platform/net/FileDownload.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/net/WebRequest.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Random, and not derived from the target's name, so that it fits any folder and no two
// downloads into one folder pick the same file (creation is exclusive as well).
std::string TemporaryName() {
    std::random_device device;
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) | device();
    char name[48];
    std::snprintf(name, sizeof name, ".download-%016llx.part", static_cast<unsigned long long>(bits));
    return name;
}
}  // namespace

// A chunk size of 0 becomes 1: TakePiece() loops while the buffer holds a whole chunk and would
// never end with 0.
FileDownload::FileDownload(std::string url, fs::path target, std::size_t chunkSize)
    : request_(WebRequest::Get(std::move(url))),
      target_(std::move(target)),
      chunkSize_(std::max<std::size_t>(1, chunkSize)) {}

FileDownload::~FileDownload() { DropTemporaryFile(); }

void FileDownload::SetRequestHeader(std::string_view name, std::string_view value) {
    request_->SetRequestHeader(name, value);
}

void FileDownload::SetTimeout(double seconds) { request_->SetTimeout(seconds); }

void FileDownload::SetStopCheck(std::function<bool()> stopRequested) {
    stopRequested_ = std::move(stopRequested);
}

FileDownload::Outcome FileDownload::Run() {
    CreateTemporaryFile();
    buffer_.reserve(chunkSize_);
    request_->SetBodySink([this](std::string_view piece) { return TakePiece(piece); });
    const WebRequestResult result = request_->SendBlocking();

    if (result == WebRequestResult::Success && writeError_.empty() && !stopped_) {
        if (!buffer_.empty()) WriteChunk(buffer_);  // the last, shorter chunk
        StopRequested();
    }
    if (stopped_) {
        std::error_code ignored;
        // fs::remove would also delete an empty folder, so a folder at the target's path is left
        // alone.
        if (!fs::is_directory(target_, ignored)) fs::remove(target_, ignored);
    }
    // Asked first, because a refused piece also makes the request fail, and the write error names
    // the real cause.
    if (!writeError_.empty()) Fail(writeError_);
    // The sink receives the body of an error answer too, so the temporary file may hold part of an
    // error page here.
    if (result != WebRequestResult::Success)
        Fail("FileDownload: " + request_->Url() + " failed: " + request_->Error());
    if (stopped_) return Outcome::Stopped;

    CloseTemporaryFile();
    std::error_code error;
    fs::rename(temporary_, target_, error);
    if (error) Fail("FileDownload: cannot rename to " + target_.string() + ": " + error.message());
    // The destructor must find no name to unlink after the rename.
    temporary_.clear();
    return Outcome::Completed;
}

void FileDownload::CreateTemporaryFile() {
    const fs::path folder = target_.parent_path();
    // Starting at EEXIST lets the loop begin. Only a name clash is tried again, with up to 16
    // names; any other error ends the loop at once.
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        const fs::path candidate = folder / TemporaryName();
        // Exclusive creation also refuses a symbolic link planted under the name.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = candidate;
            return;
        }
        error = errno;
    }
    Fail("FileDownload: cannot create a file in " + folder.string() + ": " + ErrnoText(error));
}

// Pieces come in whatever sizes curl delivers. With chunks of 4, a piece of 6 writes 4 and keeps
// 2; a piece of 3 then makes 5, writes 4 and keeps 1 for Run().
bool FileDownload::TakePiece(std::string_view piece) {
    if (stopped_) return true;  // the rest of the answer is read and dropped
    buffer_.append(piece);
    while (buffer_.size() >= chunkSize_) {
        if (!WriteChunk(std::string_view(buffer_).substr(0, chunkSize_))) return false;
        if (stopped_) {
            buffer_.clear();
            return true;
        }
        buffer_.erase(0, chunkSize_);
    }
    return true;
}

bool FileDownload::WriteChunk(std::string_view chunk) {
    // A stop is not a write error, so the answer is true; callers tell the two apart by stopped_.
    if (StopRequested()) return true;
    while (!chunk.empty()) {
        const ssize_t written = ::write(fd_, chunk.data(), chunk.size());
        if (written < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            writeError_ = "FileDownload: cannot write " + temporary_.string() + ": " + ErrnoText(error);
            return false;
        }
        // write() may take fewer bytes than asked, so the loop goes on with the rest.
        chunk.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileDownload::StopRequested() {
    if (!stopped_ && stopRequested_ && stopRequested_()) {
        stopped_ = true;
        DropTemporaryFile();
    }
    return stopped_;
}

void FileDownload::DropTemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void FileDownload::CloseTemporaryFile() {
    const int error = ::close(fd_) == 0 ? 0 : errno;
    // Reset before Fail(), whose clean-up would otherwise close the same descriptor number again.
    fd_ = -1;
    if (error != 0) Fail("FileDownload: cannot write " + temporary_.string() + ": " + ErrnoText(error));
}

void FileDownload::Fail(const std::string& what) {
    DropTemporaryFile();
    throw std::runtime_error(what);
}

}  // namespace engine
