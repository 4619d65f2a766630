#pragma once
#include <cstddef>

namespace engine {

struct Mesh;

// A mesh's vertices and indices in GPU buffers, uploaded once, with a vertex array that reads
// them beside the shared instance buffer (one DrawInstance per copy). Needs a current GL context.
class GpuMesh {
public:
    GpuMesh(const Mesh& mesh, unsigned instanceBuffer);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // One draw call: `count` copies, from instance `first` of the instance buffer. False when
    // there was nothing to draw (no triangles or no copies), and no call was made.
    bool DrawInstances(std::size_t first, std::size_t count) const;
    std::size_t triangles() const { return indexCount_ / 3; }
    // The largest distance of a vertex from the origin, in the mesh's own units.
    float radius() const { return radius_; }

private:
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    std::size_t indexCount_ = 0;
    float radius_ = 0;
};

}  // namespace engine
