/*
 * Ties the global audio pause to ad events: an impression of either ad kind sets it and a close
 * clears it. The subscriptions live from OnEnable to OnDisable, and Awake hands the object to
 * KeepFirstInstance beforehand.
 */
#include "foundation/ForcePauseIOS.h"

#include "ads/Ad.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"

ForcePauseIOS::Statics& ForcePauseIOS::S() { return engine::PerRun<Statics>(); }

void ForcePauseIOS::Awake() { engine::KeepFirstInstance(S().Instance, *this); }

void ForcePauseIOS::OnEnable() {
    Ad::Interstitial::Impression().Subscribe(this, &ForcePauseIOS::PauseAudio);
    Ad::RewardedVideo::Impression().Subscribe(this, &ForcePauseIOS::PauseAudio);
    Ad::Interstitial::Closed().Subscribe(this, &ForcePauseIOS::ResumeAudio);
    Ad::RewardedVideo::Closed().Subscribe(this, &ForcePauseIOS::ResumeAudio);
}

// Mirrors OnEnable pair by pair; an event added there needs its removal here.
void ForcePauseIOS::OnDisable() {
    Ad::Interstitial::Impression().Unsubscribe(this, &ForcePauseIOS::PauseAudio);
    Ad::RewardedVideo::Impression().Unsubscribe(this, &ForcePauseIOS::PauseAudio);
    Ad::Interstitial::Closed().Unsubscribe(this, &ForcePauseIOS::ResumeAudio);
    Ad::RewardedVideo::Closed().Unsubscribe(this, &ForcePauseIOS::ResumeAudio);
}

// A plain on/off state, not a count: one close ends the pause however many impressions came
// before.
void ForcePauseIOS::PauseAudio() { engine::AudioListener::SetPause(true); }

void ForcePauseIOS::ResumeAudio() { engine::AudioListener::SetPause(false); }
