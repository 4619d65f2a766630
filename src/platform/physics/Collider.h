#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// Base of the collision shapes. A collider moves with the nearest enabled Rigidbody on its object
// or above it and is static without one. The shape follows the transform's scale, read when the
// collider (or its body) is built; changing a property rebuilds it.
class Collider : public Component {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    // Triggers report overlaps (OnTriggerEnter/Exit) instead of colliding.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    Rigidbody* attachedRigidbody() const;
    // Whether a world point lies inside the shape.
    virtual bool ContainsPoint(Vector3 worldPoint) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Tells the physics world the shape has to be built again.
    void ShapeChanged();
    Vector3 WorldCenter() const;

private:
    friend class ColliderEntry;
    // The Bullet shape at the transform's current scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    // The scaled volume, which shares the body's mass out among its colliders.
    virtual float Volume() const = 0;

    Vector3 center_;
    bool isTrigger_ = false;
};

}  // namespace engine
