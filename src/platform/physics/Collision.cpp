/*
 * Names the object on the other side of a contact, or null when there is none left to name.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/HitObject.h"

namespace engine {

GameObject* Collision::gameObject() const { return HitObject(rigidbody, collider); }

Transform* Collision::transform() const {
    GameObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

}  // namespace engine
