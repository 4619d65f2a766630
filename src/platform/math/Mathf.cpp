/*
 * Angle wrapping, tolerance comparison and damped motion for floats. Repeat is the base:
 * DeltaAngle wraps through it, and the other angle functions build on DeltaAngle to take the
 * shorter way round.
 */
#include "platform/math/Mathf.h"

#include "platform/math/SmoothDampStep.h"

namespace engine {

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (Abs(delta) <= maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by at most 15 gives 365.
    return current + Sign(delta) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::Repeat(float t, float length) {
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length (or a hair outside) for tiny negative inputs.
    return wrapped >= length || wrapped < 0.0f ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
    float wrapped = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - Abs(wrapped - length);
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so the Epsilon floor is what lets two zeros match.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    return detail::SmoothDampStep(
        current, target, currentVelocity, smoothTime, maxSpeed, deltaTime,
        [](float value, float max) { return Clamp(value, -max, max); },
        [](float a, float b) { return a * b; });
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves target within half a turn of current, so the plain damping takes the short way.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
