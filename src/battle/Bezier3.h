#pragma once
#include "platform/math/Vector3.h"

// A quadratic curve from a through the pull of b to c.
class Bezier3 {
public:
    engine::Vector3 a, b, c;

    Bezier3() = default;
    Bezier3(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) : a(a), b(b), c(c) {}
    virtual ~Bezier3() = default;

    // (1 - t)^2 a + 2t(1 - t) b + t^2 c
    virtual engine::Vector3 GetPoint(float t) const;
};
