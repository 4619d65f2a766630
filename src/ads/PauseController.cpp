#include "ads/PauseController.h"

#include "ads/Ad.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

namespace VQEvents {

using engine::AudioListener;
using engine::Time;

PauseController::Statics& PauseController::S() { return engine::PerRun<Statics>(); }

void PauseController::Init() {
    Ad::Interstitial::Impression().Subscribe([] { PauseApp(); }, &S());
    Ad::Interstitial::Closed().Subscribe([] { ResumeApp(); }, &S());
}

void PauseController::PauseApp() {
    auto& s = S();
    s.needToPause = true;
    if (Time::timeScale() > 0) s.previousTimeScale = Time::timeScale();
    if (!AudioListener::pause()) s.previousAudioListenerPauseState = false;
    Time::SetTimeScale(0);
    AudioListener::SetPause(true);
}

void PauseController::ResumeApp() {
    auto& s = S();
    s.needToPause = false;
    Time::SetTimeScale(s.previousTimeScale);
    AudioListener::SetPause(s.previousAudioListenerPauseState);
}

engine::Routine PauseController::SetPauseIfNecessery() {
    while (S().needToPause) {
        if (Time::timeScale() > 0) PauseApp();
        co_await engine::NextFrame();
    }
}

}  // namespace VQEvents
