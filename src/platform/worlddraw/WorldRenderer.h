#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/worlddraw/DrawInstance.h"
#include "platform/worlddraw/GpuMeshCache.h"
#include "platform/worlddraw/GpuTextureCache.h"
#include "platform/worlddraw/SceneDrawables.h"
#include "platform/worlddraw/WorldDrawStats.h"
#include "platform/worlddraw/WorldLook.h"
#include "platform/worlddraw/WorldShader.h"
#include "platform/worlddraw/WorldTextImage.h"

namespace engine {

class CameraView;
class GameObject;
class MeshRenderer;

// Draws the 3D world as the scene's main camera sees it, behind whatever is drawn next (the UI).
// Every active MeshRenderer shows its mesh from the mesh library (a name without a model shows
// its object's colliders as plain boxes), every SpriteRenderer its image on a 1 x 1 quad in its
// object's XY plane. Images and texts of the UI that stand in the world (no widget rectangle) are
// quads in their object's XY plane too: an image 1 x 1, cut by its horizontal fill, a text one unit
// tall a line. Meshes and images are uploaded once; each frame writes only the copies'
// poses, into one instance buffer, and makes one draw call per mesh and image.
class WorldRenderer {
public:
    // Needs a current OpenGL 3.3 core context, for its whole life.
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears a width x height viewport to the sky and draws the world into it; only the sky when
    // there is no main camera. Leaves depth testing and blending off.
    void Draw(int width, int height);

    // Where world texts get their images; without one they are not drawn.
    void SetTextSource(WorldTextSource source) { textSource_ = std::move(source); }

    // Why nothing can be drawn (the shader did not build); empty when all is well.
    const std::string& error() const { return shader_.error(); }
    const WorldDrawStats& stats() const { return stats_; }
    const WorldLook& look() const { return look_; }

private:
    struct Queued {
        bool sprite;  // drawn after the models, blended
        const GpuMesh* mesh;
        unsigned texture;
        DrawInstance instance;
    };

    void FollowRun();
    void QueueMeshes(const CameraView& view);
    void QueueSprites(const CameraView& view);
    void QueueImages(const CameraView& view);
    void QueueTexts(const CameraView& view);
    // A blended quad in the object's XY plane, scaled to `scale` there, when the camera sees it.
    void QueueQuad(const CameraView& view, const Transform& t, Vector3 scale, Vector3 centre,
                   unsigned texture, Color tint);
    // The boxes of the colliders of an object whose mesh has no model, and of its descendants.
    void QueueStandIns(const GameObject& object);
    void Submit();
    void UploadInstances();

    WorldLook look_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;  // copies the buffer holds
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    WorldShader shader_;
    std::unique_ptr<GpuMesh> cube_, quad_;
    SceneDrawables drawables_;
    std::uint64_t run_ = 0;
    WorldTextSource textSource_;
    std::vector<Queued> queue_;
    std::vector<DrawInstance> instances_;
    WorldDrawStats stats_;
};

}  // namespace engine
