/*
 * Picks the body's object when that reference still yields one, then the collider's, and null when
 * neither does, so callers have to check.
 */
#include "platform/physics/HitObject.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

GameObject* HitObject(const Ref<Rigidbody>& rigidbody, const Ref<Collider>& collider) {
    if (Rigidbody* rb = rigidbody.Get()) return &rb->gameObject();
    if (Collider* c = collider.Get()) return &c->gameObject();
    return nullptr;
}

}  // namespace engine
