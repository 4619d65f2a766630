#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// The renderers on active objects, in creation order, found again only when the world's lookups
// may have changed (an object or component came, went, or was switched on or off) or a new run
// began; in between, a frame reads the lists as they stand, without allocating.
class SceneDrawables {
public:
    void Refresh();
    const std::vector<Ref<MeshRenderer>>& meshes() const { return meshes_; }
    const std::vector<Ref<SpriteRenderer>>& sprites() const { return sprites_; }

private:
    std::uint64_t run_ = 0;
    std::uint64_t epoch_ = 0;  // the world's epochs start at 1
    std::vector<Ref<MeshRenderer>> meshes_;
    std::vector<Ref<SpriteRenderer>> sprites_;
};

}  // namespace engine
