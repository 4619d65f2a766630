/*
 * Start sets the source to From, and Update then raises a timer until it passes FadeTime and the
 * end actions run once.
 */
#include "foundation/AudioFader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

void AudioFader::Start() {
    source_ = GetComponent<engine::AudioSource>();
    if (source_) source_->volume = From;
    SetEnabled(true);
}

void AudioFader::Update() {
    engine::AudioSource* source = source_.Get();
    const float step =
        engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : engine::Time::fixedDeltaTime();
    if (timer_ <= FadeTime) {
        // A FadeTime of 0 goes straight to To instead of dividing by zero.
        if (source) source->volume = engine::Mathf::Lerp(From, To, FadeTime > 0 ? timer_ / FadeTime : 1);
        timer_ += step;
        return;
    }
    if (source) {
        // The last blend may fall short of To, so the exact value is set here.
        source->volume = To;
        if (StopOnEnd) source->Stop();
    }
    if (DestroyOnEnd)
        engine::Destroy(this);
    else
        SetEnabled(false);
}
