/*
 * Measures how far the vertices reach from the origin; an empty mesh gives 0.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace engine {

float Mesh::Radius() const {
    float radius = 0;
    for (const MeshVertex& v : vertices) radius = std::max(radius, v.position.Magnitude());
    return radius;
}

}  // namespace engine
