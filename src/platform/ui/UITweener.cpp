/*
 * Steps a linear factor at each Update and hands it, clamped and eased, to OnUpdate. The first
 * Update after a restart fixes the start time, and the factor stands still until the delay has
 * passed. Loop and PingPong wrap the factor and go on; Once ends at 0 or 1.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Easing.h"
#include "platform/core/Time.h"

namespace engine {

void UITweener::Restart(float newDuration) {
    style = Style::Once;
    duration = newDuration;
    factor_ = 0;
    direction_ = 1;
    started_ = false;
    SetEnabled(true);
}

void UITweener::Play(bool forward) {
    // The factor is kept, so a tween reversed midway turns back from where it is.
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    // Makes the next Update measure the delay afresh.
    started_ = false;
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    OnUpdate(Easing::Evaluate(ease, std::clamp(factor, 0.0f, 1.0f)), isFinished);
}

void UITweener::FinishIfInstant() {
    if (duration > 0) return;
    Sample(1, true);
    SetEnabled(false);
}

void UITweener::Update() {
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
    }
    if (now < startTime_) return;

    // With duration 2, a frame of 0.5 seconds adds 0.25. Without a positive duration the step is a
    // whole unit.
    factor_ += duration > 0 ? direction_ * delta / duration : direction_ * 1.0f;
    switch (style) {
        case Style::Loop:
            if (factor_ > 1) factor_ -= std::floor(factor_);
            break;
        case Style::PingPong:
            if (factor_ > 1) {
                // Reflects the overshoot: 1.2 becomes 0.8 going back, and below, -0.2 becomes 0.2
                // going forward.
                factor_ = 1 - (factor_ - std::floor(factor_));
                direction_ = -1;
            } else if (factor_ < 0) {
                factor_ = -factor_ - std::floor(-factor_);
                direction_ = 1;
            }
            break;
        case Style::Once:
            break;
    }
    // The direction test keeps a forward tween that is still at 0 from finishing.
    if (style == Style::Once && (duration <= 0 || factor_ >= 1 || (factor_ <= 0 && direction_ < 0))) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_, true);
        // Disabling comes before onFinished, so a listener can restart this tween and it stays
        // enabled.
        SetEnabled(false);
        onFinished.Invoke();
        return;
    }
    Sample(factor_, false);
}

}  // namespace engine
