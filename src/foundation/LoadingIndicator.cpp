/*
 * Scales the turn by deltaTime, so the speed does not depend on frame rate.
 */
#include "foundation/LoadingIndicator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LoadingIndicator::Update() {
    transform().Rotate(engine::Vector3::Forward(), speed * engine::Time::deltaTime(), engine::Space::Self);
}
