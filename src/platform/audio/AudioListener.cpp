/*
 * Holds the master volume and pause flag per run, so a new run starts at full volume and unpaused,
 * and finds the current listener through a per-run cached lookup.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/CachedLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1;
    bool paused = false;
};
struct CurrentListenerLookup : CachedLookup<AudioListener> {};
}  // namespace

float AudioListener::volume() { return PerRun<ListenerState>().volume; }
void AudioListener::SetVolume(float volume) {
    // Out-of-range volumes are pulled to the nearest end: 1.5 is stored as 1.
    PerRun<ListenerState>().volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::pause() { return PerRun<ListenerState>().paused; }
void AudioListener::SetPause(bool paused) { PerRun<ListenerState>().paused = paused; }

// The mixer asks every frame.
AudioListener* AudioListener::Current() {
    return PerRun<CurrentListenerLookup>().Get([] { return FindObjectOfType<AudioListener>(); });
}

}  // namespace engine
