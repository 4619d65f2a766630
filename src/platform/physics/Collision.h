#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What Component::OnCollisionEnter is told about the other side of a new contact.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the body the other collider moves with; null for a static one
    Vector3 relativeVelocity;  // the other's velocity minus this one's, just before they met
    std::vector<ContactPoint> contacts;

    // The other body's object, or the other collider's when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
