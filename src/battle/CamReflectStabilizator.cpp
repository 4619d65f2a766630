/*
 * Cancels any tilt each frame by applying the rotation from the current up axis to world up on top
 * of the present rotation.
 */
#include "battle/CamReflectStabilizator.h"

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"

void CamReflectStabilizator::Update() {
    engine::Transform& t = transform();
    t.SetRotation(engine::Quaternion::FromToRotation(t.up(), engine::Vector3::Up()) * t.rotation());
}
