#pragma once
#include "platform/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The object a hit or a contact names: the body's when the collider moves with one, else the
// collider's own.
GameObject* HitObject(const Ref<Rigidbody>& rigidbody, const Ref<Collider>& collider);

}  // namespace engine
