/*
 * Serves meshes by name, uploading each on first request. A name without a model is stored as
 * null, so later calls neither search the library nor warn again until Clear.
 */
#include "platform/worlddraw/GpuMeshCache.h"

#include "platform/core/Debug.h"
#include "platform/render/MeshLibrary.h"

namespace engine {

const GpuMesh* GpuMeshCache::Find(const std::string& name) {
    if (const auto it = meshes_.find(name); it != meshes_.end()) return it->second.get();
    const Mesh* mesh = MeshLibrary::Find(name);
    if (!mesh) {
        Debug::LogWarning("WorldRenderer: no model named \"" + name + "\"; its colliders are drawn as boxes");
        return meshes_.emplace(name, nullptr).first->second.get();
    }
    ++uploads_;
    return meshes_.emplace(name, std::make_unique<GpuMesh>(*mesh, instanceBuffer_)).first->second.get();
}

}  // namespace engine
