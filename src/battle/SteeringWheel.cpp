#include "battle/SteeringWheel.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace {
constexpr float kTurnStep = 7;    // degrees per step toward the finger
constexpr float kReturnStep = 5;  // degrees per step back to 0
constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
constexpr float kHalfTurnTolerance = 1e-3f;  // an angle read back from the rotation is not exact
constexpr engine::Vector2 kScreenUp{0, 1};
constexpr engine::Vector2 kScreenLeft{-1, 0};
}  // namespace

SteeringWheel::Statics& SteeringWheel::S() { return engine::PerRun<Statics>(); }

void SteeringWheel::Start() {
    rect = GetComponent<engine::RectTransform>();
    angle_ = Wrap(transform().localEulerAngles().z);
}

void SteeringWheel::Press() { state = kHeld; }

void SteeringWheel::Release() { state = kReturning; }

void SteeringWheel::FixedUpdate() {
    float next = angle_;
    if (state == kHeld) {
        const engine::RectTransform* wheel = rect.Get();
        if (!wheel) return;
        const engine::Vector2 centre = wheel->ScreenPosition();
        const std::optional<engine::Vector2> touch = HeldTouch(centre);
        if (!touch) return;
        next = StepTowards(angle_, TargetAngle(*touch - centre));
    } else if (state == kReturning) {
        if (angle_ == 0)
            state = kIdle;
        else
            next = engine::Mathf::MoveTowards(angle_, 0, kReturnStep);
    } else {
        return;
    }
    Turn(next);
}

float SteeringWheel::StepTowards(float angle, float target) {
    float delta = engine::Mathf::DeltaAngle(angle, target);
    // Half a turn apart both ways are equally short: go through 0, the way that stays in -90..90.
    if (engine::Mathf::Abs(delta) >= kHalfTurn - kHalfTurnTolerance && angle != 0)
        delta = angle > 0 ? -kHalfTurn : kHalfTurn;
    if (engine::Mathf::Abs(delta) <= kTurnStep) return target;
    return Wrap(angle + (delta > 0 ? kTurnStep : -kTurnStep));
}

float SteeringWheel::Wrap(float angle) {
    if (angle > kHalfTurn) return angle - 2 * kHalfTurn;
    if (angle <= -kHalfTurn) return angle + 2 * kHalfTurn;
    return angle;
}

std::optional<engine::Vector2> SteeringWheel::HeldTouch(engine::Vector2 centre) const {
    std::optional<engine::Vector2> nearest;
    float nearestSqr = 0;
    for (const engine::Touch& touch : engine::Input::touches()) {
        const float sqr = (touch.position - centre).SqrMagnitude();
        if (!nearest || sqr < nearestSqr) {
            nearest = touch.position;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

// A touch on the vertical centre line has no side; it counts as left, so one straight below
// the centre gives the full quarter turn to the left and one on the centre gives 0.
float SteeringWheel::TargetAngle(engine::Vector2 offset) {
    const float side = engine::Vector2::Dot(offset, kScreenLeft) >= 0 ? 1.0f : -1.0f;
    return side * engine::Mathf::Min(engine::Vector2::Angle(kScreenUp, offset), kQuarterTurn);
}

void SteeringWheel::Turn(float angle) {
    angle_ = angle;
    transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    S().steerAngle = angle;
}
