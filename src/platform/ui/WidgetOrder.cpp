/*
 * Gathers the live objects without a parent and moves those of the persistent scene to the end, so
 * they lie on top.
 */
#include "platform/ui/WidgetOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

void WidgetOrder::Roots(std::vector<GameObject*>& out) {
    out.clear();
    for (const auto& object : World::Get().objects())
        if (!object->destroyed() && !object->transform().parent()) out.push_back(object.get());
    // Stable, so both groups keep the order of the world's list.
    std::stable_partition(out.begin(), out.end(),
                          [](const GameObject* o) { return o->sceneHandle() != World::kPersistentScene; });
}

}  // namespace engine
