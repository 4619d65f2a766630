#include "platform/worlddraw/SceneDrawables.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"

namespace engine {

void SceneDrawables::Refresh() {
    World& world = World::Get();
    if (run_ == RunState::CurrentId() && epoch_ == world.lookupEpoch()) return;
    run_ = RunState::CurrentId();
    epoch_ = world.lookupEpoch();
    meshes_.clear();
    sprites_.clear();
    for (const auto& object : world.objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (ComponentTypes::IsA<MeshRenderer>(*c))
                meshes_.emplace_back(ComponentTypes::Cast<MeshRenderer>(c.get()));
            else if (ComponentTypes::IsA<SpriteRenderer>(*c))
                sprites_.emplace_back(ComponentTypes::Cast<SpriteRenderer>(c.get()));
        }
    }
}

}  // namespace engine
