#pragma once
#include <zlib.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Inflates one gzip stream fed piece by piece, as a download arrives.
class GzipInflater {
public:
    // Output beyond `maxOutput` bytes counts as damage, so a hostile stream cannot exhaust memory.
    explicit GzipInflater(std::size_t maxOutput);
    ~GzipInflater();
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;

    // Inflates the piece onto the output; false once the stream is damaged (see error()).
    bool Feed(std::string_view piece);
    // The stream has ended and its trailer checked out.
    bool finished() const { return finished_; }
    const std::string& output() const { return output_; }
    std::string TakeOutput() { return std::move(output_); }
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string error);

    z_stream stream_{};
    std::size_t maxOutput_;
    std::string output_;
    std::string error_;
    bool finished_ = false;
};

}  // namespace engine
