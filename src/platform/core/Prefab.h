#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

// A reusable piece of scene content: a builder that fills a new root object.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Builds a copy named "<name>(Clone)" at a pose, optionally under a parent (pose then local);
// its components wake after the builder has set their fields.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
