/*
 * Creates an object from a prefab: the root is made, placed and filled while waking is deferred.
 * The overload without a pose uses the origin and no rotation.
 */
#include "platform/core/Prefab.h"

#include "platform/core/World.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Instantiate(prefab, Vector3::Zero(), Quaternion::Identity(), parent);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    auto& world = World::Get();
    world.BeginDeferAwake();
    GameObject* root = GameObject::Create(prefab.name + "(Clone)", parent);
    if (parent) {
        root->transform().SetLocalPosition(position);
        root->transform().SetLocalRotation(rotation);
    } else {
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    // The root already has its parent and pose here, so the builder can rely on both.
    if (prefab.build) prefab.build(*root);
    world.EndDeferAwake();
    return root;
}

}  // namespace engine
