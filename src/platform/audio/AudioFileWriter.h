#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace engine {

// Writes the mixer's output, from now on, to a 16-bit WAV file (libsndfile); the file is
// complete when the writer goes.
class AudioFileWriter {
public:
    // Check ok() after making one: false when the file could not be created.
    explicit AudioFileWriter(const std::string& path);
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    bool ok() const;
    long long framesWritten() const { return frames_; }

private:
    struct File;
    std::unique_ptr<File> file_;
    Connection connection_;
    long long frames_ = 0;
};

}  // namespace engine
