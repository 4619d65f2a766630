/*
 * Models a capsule along one local axis under a world scale that may differ per axis. The point
 * test, the Bullet shape and the volume start from the same scaled radius and straight length, so
 * they agree with each other. The setters store their value first and then report the change, so
 * that the rebuild sees it.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Vector3 UnitAxis(int axis) {
    return axis == 0 ? Vector3::Right() : axis == 1 ? Vector3::Up() : Vector3::Forward();
}
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

// The radius takes the larger of the two scales across the axis, and the straight part is what the
// height leaves after both ends. With radius 0.5, height 2 and direction 1 under scale (1, 3, 2),
// the radius is 1 and the straight part 6 - 2 = 4.
CapsuleCollider::Scaled CapsuleCollider::ScaledDimensions() const {
    const Vector3 s = transform().lossyScale();
    const float along = std::fabs(Axis(s, direction_));
    const float across =
        std::max(std::fabs(Axis(s, (direction_ + 1) % 3)), std::fabs(Axis(s, (direction_ + 2) % 3)));
    const float r = std::fabs(radius_) * across;
    return {r, std::max(0.0f, std::fabs(height_) * along - 2.0f * r)};
}

bool CapsuleCollider::ContainsPoint(Vector3 worldPoint) const {
    const Scaled d = ScaledDimensions();
    const Vector3 c = WorldCenter();
    const Vector3 axis = transform().rotation() * UnitAxis(direction_);
    // The nearest point on the middle segment; the clamp is what makes the ends round.
    const float t = std::clamp(Vector3::Dot(worldPoint - c, axis), -0.5f * d.cylinder, 0.5f * d.cylinder);
    return Vector3::Distance(worldPoint, c + axis * t) <= d.radius;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    const Scaled d = ScaledDimensions();
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(d.radius, d.cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(d.radius, d.cylinder);
        default:
            return std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
    }
}

float CapsuleCollider::Volume() const {
    const Scaled d = ScaledDimensions();
    // The straight cylinder plus the one sphere that the two ends make together.
    return Mathf::PI * d.radius * d.radius * (d.cylinder + 4.0f / 3.0f * d.radius);
}

}  // namespace engine
