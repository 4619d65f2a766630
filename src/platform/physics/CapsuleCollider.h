#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A capsule around `center` along the local x, y or z axis (`direction` 0, 1 or 2). `height`
// counts the rounded ends; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    bool ContainsPoint(Vector3 worldPoint) const override;

private:
    struct Scaled {
        float radius;
        float cylinder;  // length of the straight part between the two half spheres
    };
    Scaled ScaledDimensions() const;
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float Volume() const override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
