/*
 * Resolves a hit to its object through HitObject; the transform follows that choice and is null
 * without an object.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/HitObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return HitObject(rigidbody, collider); }

Transform* RaycastHit::transform() const {
    GameObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

}  // namespace engine
