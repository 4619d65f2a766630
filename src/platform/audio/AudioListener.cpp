#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1;
    bool paused = false;
};
}  // namespace

float AudioListener::volume() { return PerRun<ListenerState>().volume; }
void AudioListener::SetVolume(float volume) {
    PerRun<ListenerState>().volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::pause() { return PerRun<ListenerState>().paused; }
void AudioListener::SetPause(bool paused) { PerRun<ListenerState>().paused = paused; }

AudioListener* AudioListener::Current() { return FindObjectOfType<AudioListener>(); }

}  // namespace engine
