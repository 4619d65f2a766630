/*
 * Implements the Vector3 operations that are not inline: interpolation, angles, projection and
 * stepwise movement. Slerp and RotateTowards both split a vector into length and unit direction,
 * turn the direction through TurnDirection and scale it back. Nothing is kept between calls;
 * SmoothDamp's velocity lives with the caller.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"
#include "platform/math/SmoothDampStep.h"

namespace engine {

namespace {

// Turns the unit vector from towards the unit vector to by the given angle, in their common
// plane; for opposite vectors any perpendicular plane will do.
Vector3 TurnDirection(Vector3 from, Vector3 to, float radians) {
    // Removing the part of to that lies along from leaves the part at right angles to it, which
    // holds only while from is unit length.
    Vector3 perpendicular = (to - from * Vector3::Dot(from, to)).Normalized();
    if (perpendicular == Vector3::Zero()) {
        // The helper must not be nearly parallel to from, or the cross product would vanish.
        // Halfway from Forward to Back, Right is the helper and the turn passes through Up.
        Vector3 helper = std::fabs(from.x) < 0.9f ? Vector3::Right() : Vector3::Up();
        perpendicular = Vector3::Cross(from, helper).Normalized();
    }
    return from * std::cos(radians) + perpendicular * std::sin(radians);
}

}  // namespace

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Rounding can keep t = 1 from landing exactly on b when the magnitudes differ greatly.
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float magnitudeA = a.Magnitude();
    float magnitudeB = b.Magnitude();
    // A vector this short has no usable direction, and dividing by its length could give NaN.
    if (magnitudeA <= kMinMagnitude || magnitudeB <= kMinMagnitude) return LerpUnclamped(a, b, t);
    Vector3 direction = TurnDirection(a / magnitudeA, b / magnitudeB, Angle(a, b) * Mathf::Deg2Rad * t);
    return direction * Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-straight angles, unlike acos.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product points along the axis of the turn, so Forward to Right about Up gives +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < kMinMagnitude * kMinMagnitude) return Zero();
    // Dividing by the squared length lets onNormal have any longer length: (3, 4, 0) onto (2, 0,
    // 0) gives (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    if (vector.SqrMagnitude() <= maxLength * maxLength) return vector;
    return vector.Normalized() * maxLength;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float distance = toTarget.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    float currentMagnitude = current.Magnitude();
    float targetMagnitude = target.Magnitude();
    // Without two directions there is nothing to turn; just move the length.
    if (currentMagnitude <= kMinMagnitude || targetMagnitude <= kMinMagnitude) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Taking the smaller angle stops the turn at target. With 90 degrees between them, 30 allowed,
    // lengths 1 and 3 and a length step of 0.5, the result is turned by 30 degrees and 1.5 long.
    float degrees = Mathf::Min(Angle(current, target), maxDegreesDelta);
    Vector3 direction =
        TurnDirection(current / currentMagnitude, target / targetMagnitude, degrees * Mathf::Deg2Rad);
    return direction * Mathf::MoveTowards(currentMagnitude, targetMagnitude, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // currentVelocity is read and rewritten, so pass the same variable on each step of one motion.
    return detail::SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime,
                                  ClampMagnitude, Dot);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
