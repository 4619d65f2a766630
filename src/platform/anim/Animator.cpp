#include "platform/anim/Animator.h"

#include "platform/core/Time.h"

namespace engine {

void Animator::Update() {
    if (stateLength <= 0) return;
    stateTime_ += Time::deltaTime();
    if (stateTime_ >= stateLength) EndState();
}

void Animator::EndState() {
    stateTime_ = 0;
    // A behaviour may attach another while it hears of the end.
    const auto behaviours = behaviours_;
    for (const auto& behaviour : behaviours) behaviour->OnStateExit(*this);
}

}  // namespace engine
