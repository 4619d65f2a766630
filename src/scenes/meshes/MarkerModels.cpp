/*
 * Builds two plain markers, each in one colour.
 */
#include "scenes/meshes/MarkerModels.h"

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

engine::Mesh ArcMarkMesh() {
    MeshBuilder mesh;
    mesh.SetColor({1, 0.85f, 0.2f, 1});
    mesh.Ball({}, 1.2f);
    return mesh.Build();
}

engine::Mesh AimMarkerMesh() {
    MeshBuilder mesh;
    mesh.SetColor({0.9f, 0.1f, 0.1f, 1});
    // Two four-sided cones set base to base make the diamond, 3 high and 2 across its corners.
    mesh.Frustum({}, {0, 1.5f, 0}, 1, 0, 4);
    mesh.Frustum({}, {0, -1.5f, 0}, 1, 0, 4);
    return mesh.Build();
}

}  // namespace scenes
