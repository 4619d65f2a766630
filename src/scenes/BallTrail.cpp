#include "scenes/BallTrail.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace scenes {

namespace {
constexpr float kShortest = 0.01f;  // a streak of a ball at rest
}  // namespace

void BallTrail::LateUpdate() {
    if (leftFor_ < 0 && transform().parent())
        Follow();
    else
        Fade();
}

void BallTrail::Follow() {
    const auto* ball = transform().parent()->gameObject().GetComponent<engine::Rigidbody>();
    const engine::Vector3 velocity = ball ? ball->velocity() : engine::Vector3::Zero();
    length_ = std::max(kShortest, velocity.Magnitude() * shownSeconds);
    // Its mesh reaches back along -z: forward is the way the ball flies.
    if (velocity.Magnitude() > kShortest) transform().SetForward(velocity);
    transform().SetLocalScale({1, 1, length_});
}

void BallTrail::Fade() {
    leftFor_ = std::max(leftFor_, 0.0f) + engine::Time::deltaTime();
    const float left = fadeSeconds > 0 ? 1 - leftFor_ / fadeSeconds : 0;
    if (left <= 0) {
        engine::Destroy(&gameObject());
        return;
    }
    transform().SetLocalScale({1, 1, std::max(kShortest, length_ * left)});
}

}  // namespace scenes
