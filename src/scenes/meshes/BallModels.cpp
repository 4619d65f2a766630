#include "scenes/meshes/BallModels.h"

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

using engine::Vector3;

engine::Mesh CannonBallMesh(float radius) {
    MeshBuilder mesh;
    mesh.SetColor({0.16f, 0.16f, 0.17f, 1});
    mesh.Ball({}, radius);
    return mesh.Build();
}

// It stands just outside the hull's side, so its breech reaches back into the hull.
engine::Mesh CannonMesh() {
    MeshBuilder mesh;
    mesh.SetColor({0.12f, 0.12f, 0.13f, 1});
    mesh.Frustum({0, 0, -2.2f}, {0, 0, 3.6f}, 0.45f, 0.3f, 8);
    mesh.Ball({0, 0, -2.2f}, 0.45f);
    return mesh.Build();
}

// Two crossed sheets, so that the streak shows from every side.
engine::Mesh BallTrailMesh(float width) {
    const float h = width / 2;
    MeshBuilder mesh;
    mesh.SetColor({0.88f, 0.88f, 0.86f, 1});
    mesh.Sheet({-h, 0, 0}, {h, 0, 0}, {0, 0, -1});
    mesh.Sheet({0, -h, 0}, {0, h, 0}, {0, 0, -1});
    return mesh.Build();
}

}  // namespace scenes
