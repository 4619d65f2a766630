/*
 * Turns a local box size into a Bullet shape and a volume under the transform's world scale, and
 * tests points in local space instead, where the unscaled size applies.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

// Made positive on each axis, so a mirrored scale or a negative size still gives a usable box:
// size 2 under scale -3 is 6.
Vector3 BoxCollider::ScaledSize() const {
    const Vector3 s = Vector3::Scale(size_, transform().lossyScale());
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool BoxCollider::ContainsPoint(Vector3 worldPoint) const {
    const Vector3 local = transform().InverseTransformPoint(worldPoint) - center();
    return std::fabs(local.x) <= std::fabs(size_.x) * 0.5f &&
           std::fabs(local.y) <= std::fabs(size_.y) * 0.5f && std::fabs(local.z) <= std::fabs(size_.z) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    // Bullet takes half extents, measured from the centre.
    return std::make_unique<btBoxShape>(ToBullet(ScaledSize() * 0.5f));
}

float BoxCollider::Volume() const {
    const Vector3 s = ScaledSize();
    return s.x * s.y * s.z;
}

}  // namespace engine
