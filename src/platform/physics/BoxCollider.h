#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local axes and scale.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    bool ContainsPoint(Vector3 worldPoint) const override;

private:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float Volume() const override;
    Vector3 ScaledSize() const;

    Vector3 size_{1, 1, 1};
};

}  // namespace engine
