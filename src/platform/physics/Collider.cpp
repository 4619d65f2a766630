/*
 * Passes a collider's enabling, disabling and property changes on to the physics world, and finds
 * the body it moves with by walking up the transform parents.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

// Starts at the collider's own object, so a body there wins over one higher up; a disabled body is
// passed over and the search goes on.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled())
            return rb;
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

void Collider::ShapeChanged() { PhysicsWorld::Get().ColliderChanged(*this); }

Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

}  // namespace engine
