#pragma once
#include <cmath>
#include <iosfwd>

#include "platform/math/Vector3.h"

namespace engine {

// A rotation. Positive angles follow the left-hand rule: clockwise as seen from the axis' tip
// looking back at the origin, so a positive yaw turns Forward to Right and a negative pitch
// turns Forward to Up.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rolls by z around forward, then pitches by x around right, then yaws by y around up.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees);
    // Faces forward with the top towards up; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation turning from's direction into to's.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles (see Euler), each in [0, 360).
    Vector3 EulerAngles() const;
    // EulerAngles().y, without working out the other two.
    float EulerYaw() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    Quaternion Inverse() const {
        const float sqrNorm = Dot(*this, *this);
        if (sqrNorm == 0.0f) return Identity();
        return {-x / sqrNorm, -y / sqrNorm, -z / sqrNorm, w / sqrNorm};
    }
    // Unit length; identity for a zero quaternion.
    Quaternion Normalized() const {
        const float norm = std::sqrt(Dot(*this, *this));
        if (norm < 1e-6f) return Identity();
        return {x / norm, y / norm, z / norm, w / norm};
    }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Normalised component lerp along the shorter way (t clamped to 0..1).
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Constant-speed interpolation along the shorter way (t clamped to 0..1).
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a vector.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// The same rotation: q and -q both count.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace engine
