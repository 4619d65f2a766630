/*
 * Blends the camera's own yaw and height toward the target's each frame, then rebuilds its
 * position from the results.
 */
#include "battle/FollowCam.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

void FollowCam::LateUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const engine::Transform& t = followed->transform();
    const float dt = engine::Time::deltaTime();
    const float yaw = engine::Mathf::LerpAngle(transform().eulerAngles().y, t.eulerAngles().y, rotationDamping * dt);
    const float y = engine::Mathf::Lerp(transform().position().y, t.position().y + height, heightDamping * dt);
    // Only the yaw enters the offset, so the target's pitch and roll do not swing the camera; the
    // eased height then replaces y.
    engine::Vector3 p = t.position() - engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3::Forward() * distance;
    p.y = y;
    transform().SetPosition(p);
    transform().LookAt(t.position());
}
