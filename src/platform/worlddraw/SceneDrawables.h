#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"

namespace engine {

// The renderers on active objects, and the images and texts that stand in the world (no widget
// rectangle on their object or above it: not part of a screen canvas), in creation order, found
// again only when the world's lookups may have changed (an object or component came, went, or was
// switched on or off) or a new run began; in between, a frame reads the lists as they stand,
// without allocating.
class SceneDrawables {
public:
    void Refresh();
    const std::vector<Ref<MeshRenderer>>& meshes() const { return meshes_; }
    const std::vector<Ref<SpriteRenderer>>& sprites() const { return sprites_; }
    const std::vector<Ref<Image>>& images() const { return images_; }
    const std::vector<Ref<Text>>& texts() const { return texts_; }

private:
    std::uint64_t run_ = 0;
    std::uint64_t epoch_ = 0;  // the world's epochs start at 1
    std::vector<Ref<MeshRenderer>> meshes_;
    std::vector<Ref<SpriteRenderer>> sprites_;
    std::vector<Ref<Image>> images_;
    std::vector<Ref<Text>> texts_;
};

}  // namespace engine
