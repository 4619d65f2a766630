/*
 * Moves the object toward the target in two independent axes, and holds still while there is no
 * target.
 */
#include "battle/SmoothFollow2D.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void SmoothFollow2D::FixedUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const engine::Vector3 goal = followed->transform().position();
    const float dt = engine::Time::fixedDeltaTime();
    engine::Vector3 p = transform().position();
    // SmoothDamp updates curVelX in place, so it must survive between steps; Infinity leaves the
    // speed uncapped.
    p.x = engine::Mathf::SmoothDamp(p.x, goal.x, curVelX, damperX, engine::Mathf::Infinity, dt);
    p.y = engine::Mathf::SmoothDamp(p.y, goal.y, curVelY, damperY, engine::Mathf::Infinity, dt);
    transform().SetPosition(p);
}
