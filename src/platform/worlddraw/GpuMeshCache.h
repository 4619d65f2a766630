#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/worlddraw/GpuMesh.h"

namespace engine {

// The run's meshes on the GPU by name: each is made by the mesh library and uploaded the first
// time it is asked for, and kept until Clear.
class GpuMeshCache {
public:
    explicit GpuMeshCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}

    // The mesh of `name`, or null when the library has no model of that name (logged once).
    const GpuMesh* Find(const std::string& name);
    // Meshes uploaded so far.
    int uploads() const { return uploads_; }
    // Frees every mesh (a new run may give the names other models).
    void Clear() { meshes_.clear(); }

private:
    unsigned instanceBuffer_;
    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;  // null: no such model
    int uploads_ = 0;
};

}  // namespace engine
