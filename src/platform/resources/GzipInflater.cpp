/*
 * Inflates one gzip stream piece by piece into memory, with zlib's state carried between Feed
 * calls. The first error sticks and makes later calls fail; reaching the stream's end sets
 * finished_, after which only empty pieces are accepted.
 */
#include "platform/resources/GzipInflater.h"

#include <array>

namespace engine {

namespace {
// Adding 16 makes zlib accept only the gzip wrapper.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;  // a gzip header and trailer around deflate data
}

GzipInflater::GzipInflater(std::size_t maxOutput) : maxOutput_(maxOutput) {
    if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK) Fail("the inflater could not start");
}

GzipInflater::~GzipInflater() { inflateEnd(&stream_); }

bool GzipInflater::Fail(std::string error) {
    // Keeps the first cause; the constant false lets Feed fail in one return.
    if (error_.empty()) error_ = std::move(error);
    return false;
}

bool GzipInflater::Feed(std::string_view piece) {
    if (!error_.empty()) return false;
    if (piece.empty()) return true;
    if (finished_) return Fail("data after the end of the compressed stream");
    // zlib's interface wants a mutable pointer, but inflate does not write to its input.
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream_.avail_in = static_cast<uInt>(piece.size());
    std::array<char, 16384> buffer;
    while (stream_.avail_in > 0) {
        stream_.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream_.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream_, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return Fail(std::string("the compressed stream is damaged: ") +
                        (stream_.msg ? stream_.msg : "unreadable"));
        const std::size_t produced = buffer.size() - stream_.avail_out;
        // Tested before appending, so the output never grows past the limit; reaching it exactly
        // is allowed.
        if (output_.size() + produced > maxOutput_)
            return Fail("the compressed stream inflates beyond its limit");
        output_.append(buffer.data(), produced);
        if (status == Z_STREAM_END) {
            finished_ = true;
            // A second gzip member counts as trailing data and is refused.
            if (stream_.avail_in > 0) return Fail("data after the end of the compressed stream");
            break;
        }
        // No progress is possible here, so looping on would never end.
        if (status == Z_BUF_ERROR && produced == 0) break;  // needs more input
    }
    return true;
}

}  // namespace engine
