#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the body the collider moves with, if any

    // The body's object, or the collider's when it has no body (so its tag is the hit's tag).
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
