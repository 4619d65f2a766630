/*
 * Sorts the scene's active components into four lists for drawing. Refresh compares the run and
 * the world's epoch with those of its last pass, and rebuilds all lists together if either
 * differs.
 */
#include "platform/worlddraw/SceneDrawables.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// Walks from the object up to its root; one RectTransform on the way is enough to rule it out.
bool InTheWorld(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<RectTransform>()) return false;
    return true;
}

}  // namespace

void SceneDrawables::Refresh() {
    World& world = World::Get();
    if (run_ == RunState::CurrentId() && epoch_ == world.lookupEpoch()) return;
    run_ = RunState::CurrentId();
    epoch_ = world.lookupEpoch();
    // Clearing keeps the vectors' capacity, so a rebuild of similar size need not allocate for
    // them.
    meshes_.clear();
    sprites_.clear();
    images_.clear();
    texts_.clear();
    for (const auto& object : world.objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) continue;
        // Only images and texts depend on this; mesh and sprite renderers are listed wherever they
        // stand.
        const bool inTheWorld = InTheWorld(*object);
        for (const auto& c : object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (ComponentTypes::IsA<MeshRenderer>(*c))
                meshes_.emplace_back(ComponentTypes::Cast<MeshRenderer>(c.get()));
            else if (ComponentTypes::IsA<SpriteRenderer>(*c))
                sprites_.emplace_back(ComponentTypes::Cast<SpriteRenderer>(c.get()));
            else if (inTheWorld && ComponentTypes::IsA<Image>(*c))
                images_.emplace_back(ComponentTypes::Cast<Image>(c.get()));
            else if (inTheWorld && ComponentTypes::IsA<Text>(*c))
                texts_.emplace_back(ComponentTypes::Cast<Text>(c.get()));
        }
    }
}

}  // namespace engine
