#pragma once
#include <btBulletDynamicsCommon.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// The engine's axes are left-handed and Bullet's right-handed, yet the numbers cross over as they
// are: every formula Bullet applies to them (cross products, quaternion rotation, r x F, w x r) is
// the same algebra the engine's math uses, so a positive yaw still turns forward towards right and
// a torque about up still spins that way. Only a mirrored mesh winding would care, and there are
// no meshes here.
inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 ToEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) {
    const Quaternion n = q.Normalized();
    return {n.x, n.y, n.z, n.w};
}
inline Quaternion ToEngine(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
