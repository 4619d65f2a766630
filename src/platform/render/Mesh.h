#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// A model's vertex data, in its object's own units: triangles of coloured vertices with normals
// and texture coordinates. Meshes are plain data, made in code; a renderer draws them by name.
struct MeshVertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Color color = Color::White();
    Vector2 uv{0, 0};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle

    // The largest distance of a vertex from the object's origin.
    float Radius() const;
};

}  // namespace engine
