/*
 * Implements the Vector2 operations that need a square root, an arctangent, a clamp or a stream,
 * building them on the header's component arithmetic.
 */
#include "platform/math/Vector2.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace engine {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-straight angles, unlike acos.
    float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float distance = toTarget.Magnitude();
    // The zero test matters when maxDistanceDelta is negative: coinciding points would otherwise
    // divide zero by zero. From (0, 0) to (3, 4) with 2 allowed, the distance is 5 and the result
    // (1.2, 1.6).
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
