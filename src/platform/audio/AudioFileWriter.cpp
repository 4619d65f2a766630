#include "platform/audio/AudioFileWriter.h"

#include <sndfile.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/RunState.h"

namespace engine {

struct AudioFileWriter::File {
    SNDFILE* handle = nullptr;
    std::uint64_t run = 0;
};

AudioFileWriter::AudioFileWriter(const std::string& path) : file_(std::make_unique<File>()) {
    SF_INFO info{};
    info.samplerate = AudioMixer::kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_->handle = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file_->handle == nullptr) return;
    // Loud mixes clip at full scale instead of wrapping round.
    sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file_->run = RunState::Current().id();
    connection_ = AudioMixer::Get().blockMixed.Subscribe([this](const float* samples, int count) {
        frames_ += sf_writef_float(file_->handle, samples, count);
    });
}

AudioFileWriter::~AudioFileWriter() {
    // The run's mixer goes with its run: unsubscribe only while it is still there.
    if (connection_ && RunState::Current().id() == file_->run)
        AudioMixer::Get().blockMixed.Unsubscribe(connection_);
    if (file_->handle != nullptr) sf_close(file_->handle);
}

bool AudioFileWriter::ok() const { return file_->handle != nullptr; }

}  // namespace engine
