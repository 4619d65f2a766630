#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

#include "platform/worlddraw/GpuMesh.h"
#include "platform/worlddraw/GpuTextureCache.h"
#include "platform/worlddraw/SceneDrawables.h"
#include "platform/worlddraw/WorldLook.h"
#include "platform/worlddraw/WorldShader.h"

// The least a frame of the world can cost: what the main camera sees, baked on the CPU into world
// space with one mesh per image, so that drawing it is one call per image over vertex data that is
// already on the GPU, with the same shader, images and vertex counts as the world renderer.
class BakedFrame {
public:
    // Needs a current GL context.
    BakedFrame();
    ~BakedFrame();
    BakedFrame(const BakedFrame&) = delete;
    BakedFrame& operator=(const BakedFrame&) = delete;

    // Bakes and uploads the scene as it stands now (not timed: it is the bare frame's set-up).
    void Bake();
    // Draws what was baked into a width x height viewport.
    void Draw(int width, int height);
    int drawCalls() const { return static_cast<int>(baked_.size()); }
    std::size_t triangles() const { return triangles_; }

private:
    using Key = std::pair<bool, unsigned>;  // blended (a sprite), image
    engine::WorldLook look_;
    unsigned identity_ = 0;  // an instance buffer with one copy that leaves vertices where they are
    engine::GpuTextureCache textures_;
    engine::WorldShader shader_;
    engine::SceneDrawables drawables_;
    std::map<Key, std::unique_ptr<engine::GpuMesh>> baked_;
    std::size_t triangles_ = 0;
};
