/*
 * Builds four identical buoys into one mesh by looping over both signs of x and z, setting the
 * builder's colour before each shape.
 */
#include "scenes/meshes/PortModel.h"

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr engine::Color kNear{0.85f, 0.15f, 0.1f, 1};
constexpr engine::Color kFar{0.1f, 0.6f, 0.25f, 1};
constexpr engine::Color kPost{0.2f, 0.2f, 0.22f, 1};
constexpr engine::Color kLamp{1, 0.9f, 0.5f, 1};
// A zone 100 wide puts its buoys at x -45 and 45.
constexpr float kCorner = 0.45f;  // of the zone's size, from its middle
}  // namespace

engine::Mesh PortMesh(Vector3 zone) {
    MeshBuilder mesh;
    for (float x : {-kCorner * zone.x, kCorner * zone.x})
        for (float z : {-kCorner * zone.z, kCorner * zone.z}) {
            mesh.SetColor(z < 0 ? kNear : kFar);
            // Spans y -1 to 2, crossing the water line; the post starts at its top.
            mesh.Frustum({x, -1, z}, {0, 3, 0}, 1.6f, 0.9f, 8);
            mesh.SetColor(kPost);
            mesh.Frustum({x, 2, z}, {0, 4, 0}, 0.25f, 0.25f, 6);
            mesh.SetColor(kLamp);
            mesh.Ball({x, 6.5f, z}, 0.8f);
        }
    return mesh.Build();
}

}  // namespace scenes
