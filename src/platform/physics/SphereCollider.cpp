/*
 * Works out the sphere's size in world units. Containment, volume and the Bullet shape all take
 * their radius from ScaledRadius, which reads the transform's scale at each call; a shape already
 * made keeps the size it was made with.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius() const {
    const Vector3 s = transform().lossyScale();
    // Absolute values keep the size non-negative under mirroring: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::ContainsPoint(Vector3 worldPoint) const {
    return Vector3::Distance(worldPoint, WorldCenter()) <= ScaledRadius();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(ScaledRadius());
}

float SphereCollider::Volume() const {
    const float r = ScaledRadius();
    return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

}  // namespace engine
