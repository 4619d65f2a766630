#include "platform/audiodevice/AudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Debug.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
constexpr int kMaxQueuedFrames = static_cast<int>(AudioDevice::kMaxQueuedSeconds * AudioMixer::kSampleRate);

void LogSilent(const char* what) {
    Debug::LogWarning(fmt::format("Audio: {} ({}); the run goes on silent", what, SDL_GetError()));
}

// SDL's own state (its error texts, hints) goes with the last of its subsystems, so that nothing
// is left when nobody else (a window) uses SDL.
void QuitAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}
}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogSilent("no sound system");
        QuitAudio();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes, so blocks go in as they are.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        LogSilent("no sound device");
        QuitAudio();
        return;
    }
    lead_.assign(obtained.samples, 0.0f);
    run_ = RunState::Current().id();
    connection_ = AudioMixer::Get().blockMixed.Subscribe(
        [this](const float* samples, int count) { Queue(samples, count); });
    SDL_PauseAudioDevice(device_, 0);
    Debug::Log(fmt::format("Audio: playing through the sound device ({}, {} Hz)", SDL_GetCurrentAudioDriver(),
                           obtained.freq));
}

AudioDevice::~AudioDevice() {
    if (!ok()) return;
    // The run's mixer goes with its run: unsubscribe only while it is still there.
    if (RunState::Current().id() == run_) AudioMixer::Get().blockMixed.Unsubscribe(connection_);
    SDL_CloseAudioDevice(device_);
    QuitAudio();
}

double AudioDevice::queuedSeconds() const {
    if (!ok()) return 0;
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(float) / AudioMixer::kSampleRate;
}

void AudioDevice::Queue(const float* samples, int count) {
    auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    if (queued == 0) {
        // Ran dry (or just opened): the device takes a whole buffer at once, frames come one by one.
        SDL_QueueAudio(device_, lead_.data(), static_cast<Uint32>(lead_.size() * sizeof(float)));
        queued = static_cast<int>(lead_.size());
    }
    // Ahead of the device (a fast clock, a long frame): the older part of the block would only
    // add delay, so the newest part is kept.
    const int taken = std::clamp(kMaxQueuedFrames - queued, 0, count);
    if (taken > 0)
        SDL_QueueAudio(device_, samples + (count - taken), static_cast<Uint32>(taken) * sizeof(float));
    framesQueued_ += taken;
    framesDropped_ += count - taken;
}

}  // namespace engine
