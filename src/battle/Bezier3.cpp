/*
 * Evaluates the curve; at t = 0.5 the weights are 0.25, 0.5 and 0.25.
 */
#include "battle/Bezier3.h"

engine::Vector3 Bezier3::GetPoint(float t) const {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * t * u) + c * (t * t);
}
