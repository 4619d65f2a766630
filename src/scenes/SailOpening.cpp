/*
 * Each late update turns the animator's "BlendSails" value into a height scale for the listed
 * sails: 0.5 gives half height, 0 gives 0.06.
 */
#include "scenes/SailOpening.h"

#include <algorithm>

namespace scenes {

void SailOpening::Start() { blend_ = GetComponent<engine::Animator>(); }

void SailOpening::LateUpdate() {
    const engine::Animator* animator = blend_.Get();
    if (!animator) return;
    const float height = std::clamp(animator->GetFloat("BlendSails"), kFurled, 1.0f);
    for (const auto& sail : sails)
        if (engine::GameObject* object = sail.Get()) object->transform().SetLocalScale({1, height, 1});
}

}  // namespace scenes
