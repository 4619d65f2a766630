#pragma once
#include <algorithm>

namespace engine::detail {

// One step of a critically damped spring towards target, shared by the float and vector
// versions. clampLength(value, max) limits a difference's length; dot(a, b) is the dot product.
template <class T, class ClampLength, class Dot>
T SmoothDampStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime,
                 ClampLength clampLength, Dot dot) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Cheap approximation of exp(-x), accurate enough over the range a frame covers.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    T change = clampLength(current - target, maxSpeed * smoothTime);
    T start = current - change;
    T temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    T output = start + (change + temp) * decay;
    // Never pass the target: stop on it instead. Landing on it also ends the move, or the
    // velocity left over would carry the next step past it.
    if (dot(target - current, output - target) >= 0.0f) {
        velocity = T{};
        return target;
    }
    return output;
}

}  // namespace engine::detail
