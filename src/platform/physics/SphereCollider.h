#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the largest axis of the scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    bool ContainsPoint(Vector3 worldPoint) const override;

private:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float Volume() const override;
    float ScaledRadius() const;

    float radius_ = 0.5f;
};

}  // namespace engine
