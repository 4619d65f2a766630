/*
 * Follows the target horizontally; with none, the plane stays where it is.
 */
#include "battle/WaterMoverInfinity.h"

void WaterMoverInfinity::Update() {
    if (!tTarget) return;
    const engine::Vector3 target = tTarget->transform().position();
    transform().SetPosition({target.x, transform().position().y, target.z});
}
