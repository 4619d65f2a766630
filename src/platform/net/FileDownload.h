#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class WebRequest;

// A blocking download of a URL's body into a file, written in chunks of a fixed size. The body
// goes to a fresh temporary file in the target's folder; only a complete body is renamed to the
// target, so a failed or stopped download never leaves part of a file under the target's name.
class FileDownload {
public:
    enum class Outcome { Completed, Stopped };

    FileDownload(std::string url, std::filesystem::path target, std::size_t chunkSize);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;
    ~FileDownload();

    void SetRequestHeader(std::string_view name, std::string_view value);
    void SetTimeout(double seconds);
    // Asked before each chunk is written and once more before the rename. Once it answers true,
    // nothing more is written, the rest of the answer is read and dropped, and the download ends
    // Stopped with no file under the target's name (an earlier file there is deleted too).
    void SetStopCheck(std::function<bool()> stopRequested);

    // Runs on the calling thread. Throws std::runtime_error when the request fails (no
    // connection, time-out, an error status) or a file cannot be created, written or renamed;
    // the target is then left as it was.
    Outcome Run();

private:
    void CreateTemporaryFile();
    bool TakePiece(std::string_view piece);
    // Writes the buffered bytes as one chunk unless a stop is requested; false on a write error.
    bool WriteChunk(std::string_view chunk);
    bool StopRequested();
    void DropTemporaryFile();
    void CloseTemporaryFile();
    [[noreturn]] void Fail(const std::string& what);

    std::shared_ptr<WebRequest> request_;
    std::filesystem::path target_;
    std::size_t chunkSize_;
    std::function<bool()> stopRequested_;

    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    bool stopped_ = false;
    std::string writeError_;
};

}  // namespace engine
