/*
 * Scales an object over its life from the share of `duration` that has passed, starting from the
 * scale it has at Start.
 */
#include "scenes/EffectBurst.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace scenes {

namespace {
constexpr float kFlare = 0.2f;  // of the duration
constexpr float kStart = 0.3f;  // of the full size
constexpr float kEnd = 0.05f;
}  // namespace

void EffectBurst::Start() {
    fullScale_ = transform().localScale();
    Show();
}

void EffectBurst::Update() {
    age_ += engine::Time::deltaTime();
    Show();
}

void EffectBurst::Show() {
    // A duration of zero or less counts as finished, which avoids the division and shows the spark
    // at once.
    const float t = duration > 0 ? std::clamp(age_ / duration, 0.0f, 1.0f) : 1;
    // At t = 0.1 the size is 0.3 + 0.7 * 0.5 = 0.65; at t = 0.6 it is 1 - 0.95 * 0.5 = 0.525. Both
    // branches give 1 at kFlare, so the size doesn't jump.
    const float size =
        t < kFlare ? kStart + (1 - kStart) * t / kFlare : 1 - (1 - kEnd) * (t - kFlare) / (1 - kFlare);
    transform().SetLocalScale(fullScale_ * size);
}

}  // namespace scenes
