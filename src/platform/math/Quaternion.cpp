#include "platform/math/Quaternion.h"

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Below this, cos(pitch) counts as zero: yaw and roll turn about the same axis. A float
// quaternion made for a pitch of exactly +-90 lands within about 4e-7 of it.
constexpr double kGimbalLockCos = 1e-5;

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped;
}

float ToEulerComponent(double radians) {
    auto degrees = static_cast<float>(WrapDegrees(radians * 180.0 / 3.14159265358979323846));
    return degrees >= 360.0f ? 0.0f : degrees + 0.0f;  // + 0 turns -0 into 0
}

// Entries of the rotation matrix Ry * Rx * Rz that the angles are read from, in double so the
// read-back stays accurate close to the poles; scaling by the norm avoids normalising in float.
struct EulerMatrix {
    double m00, m01, m02, m10, m11, m12, m22, cosPitch;
};

// False for the zero quaternion, which has no angles.
bool EulerMatrixOf(const Quaternion& q, EulerMatrix& m) {
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    double sqrNorm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (sqrNorm == 0.0) return false;
    double s = 2.0 / sqrNorm;
    m.m00 = 1.0 - s * (qy * qy + qz * qz);
    m.m01 = s * (qx * qy - qw * qz);
    m.m02 = s * (qx * qz + qw * qy);
    m.m10 = s * (qx * qy + qw * qz);
    m.m11 = 1.0 - s * (qx * qx + qz * qz);
    m.m12 = s * (qy * qz - qw * qx);
    m.m22 = 1.0 - s * (qx * qx + qy * qy);
    m.cosPitch = std::hypot(m.m10, m.m11);
    return true;
}

bool AwayFromPoles(const EulerMatrix& m) { return m.cosPitch > kGimbalLockCos; }

double YawOf(const EulerMatrix& m) {
    if (AwayFromPoles(m)) return std::atan2(m.m02, m.m22);
    // Looking straight down: only yaw - roll is defined; put it all in yaw.
    if (m.m12 < 0.0) return std::atan2(m.m01, m.m00);
    // Looking straight up: only yaw + roll is defined.
    return std::atan2(-m.m01, m.m00);
}

// The rotation whose axes map to the given orthonormal right/up/forward vectors.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates for accuracy.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// The turn about an axis of unit length.
Quaternion TurnAbout(float degrees, Vector3 unit) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    return TurnAbout(degrees, unit);
}

// The axes are of unit length already: normalising them would give them back unchanged.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return TurnAbout(y, Vector3::Up()) * TurnAbout(x, Vector3::Right()) * TurnAbout(z, Vector3::Forward());
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(up, f).Normalized();
    // An up along forward gives no roll to keep: take the shortest turn instead.
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up());
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Vector3::Cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + dot}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    EulerMatrix m;
    if (!EulerMatrixOf(*this, m)) return Vector3::Zero();
    double pitch = std::atan2(-m.m12, m.cosPitch);
    double yaw = YawOf(m);
    double roll = AwayFromPoles(m) ? std::atan2(m.m10, m.m11) : 0.0;
    return {ToEulerComponent(pitch), ToEulerComponent(yaw), ToEulerComponent(roll)};
}

float Quaternion::EulerYaw() const {
    EulerMatrix m;
    return EulerMatrixOf(*this, m) ? ToEulerComponent(YawOf(m)) : 0.0f;
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalized();
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};  // report the turn of at most 180 degrees
    float sinHalf = Vector3{q.x, q.y, q.z}.Magnitude();
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf > 1e-6f ? Vector3{q.x, q.y, q.z} / sinHalf : Vector3::Right();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The turn left after undoing a; atan2 keeps small angles accurate where acos would not.
    Quaternion rest = a.Normalized().Inverse() * b.Normalized();
    float sinHalf = Vector3{rest.x, rest.y, rest.z}.Magnitude();
    return 2.0f * std::atan2(sinHalf, std::fabs(rest.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t),
                      Mathf::LerpUnclamped(a.z, b.z, t), Mathf::LerpUnclamped(a.w, b.w, t)}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly the same rotation: the sine weights lose precision, and a lerp is as good.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle <= maxDegreesDelta || angle == 0.0f) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.999999f; }

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
