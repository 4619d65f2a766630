#include "platform/audio/AudioListener.h"

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct AudioPauseState {
    bool paused = false;
};
}  // namespace

bool AudioListener::pause() { return PerRun<AudioPauseState>().paused; }

void AudioListener::SetPause(bool paused) { PerRun<AudioPauseState>().paused = paused; }

}  // namespace engine
