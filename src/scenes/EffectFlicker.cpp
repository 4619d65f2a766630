/*
 * Swings an object's scale in a sine wave around the size it has at Start.
 */
#include "scenes/EffectFlicker.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace scenes {

void EffectFlicker::Start() { size_ = transform().localScale(); }

void EffectFlicker::Update() {
    // age_ is a phase from 0 up to 1, not seconds; wrapping it keeps the sine precise over a long
    // life. At 0.25 the default amplitude gives 1.12 times the size, at 0.75 0.88.
    age_ = std::fmod(age_ + engine::Time::deltaTime() * rate, 1.0f);
    transform().SetLocalScale(size_ * (1 + amplitude * std::sin(2 * engine::Mathf::PI * age_)));
}

}  // namespace scenes
