/*
 * Builds the gull from a tapered body, a ball for the head, a beak and flat two-sided sheets for
 * wings and tail. Every measure is a fraction of half the span, so the bird keeps its proportions
 * at any size.
 */
#include "scenes/meshes/GullModel.h"

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

using engine::Vector3;

engine::Mesh GullMesh(float span) {
    const float half = span / 2;
    MeshBuilder mesh;
    mesh.SetColor({0.96f, 0.96f, 0.95f, 1});
    mesh.Frustum({0, 0, -half * 0.45f}, {0, 0, half * 0.75f}, half * 0.04f, half * 0.1f, 5);
    mesh.Ball({0, half * 0.03f, half * 0.35f}, half * 0.1f);
    mesh.SetColor({0.95f, 0.6f, 0.15f, 1});
    // The beak starts at 0.43 of the half-span, inside the head, which ends at 0.45, so no gap
    // shows between them.
    mesh.Frustum({0, half * 0.02f, half * 0.43f}, {0, 0, half * 0.12f}, half * 0.035f, 0, 4);
    // Mirroring by `side` reverses the corners' order, which does no harm as a sheet faces both
    // ways.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 root0{0, 0, half * 0.12f}, root1{0, 0, -half * 0.12f};
        const Vector3 elbow0{side * half * 0.55f, half * 0.08f, half * 0.08f};
        const Vector3 elbow1{side * half * 0.55f, half * 0.08f, -half * 0.14f};
        const Vector3 tip{side * half * 0.97f, half * 0.16f, -half * 0.15f};
        mesh.SetColor({0.7f, 0.72f, 0.76f, 1});
        mesh.Sheet(root0, elbow0, elbow1, root1);
        mesh.SetColor({0.12f, 0.12f, 0.13f, 1});
        // The black tip shares the edge from elbow0 to elbow1 with the grey part, so the wing has
        // no gap where the colour changes.
        mesh.Sheet(elbow0, tip, elbow1);
    }
    // The tail.
    mesh.SetColor({0.9f, 0.9f, 0.9f, 1});
    mesh.Sheet({-half * 0.08f, 0, -half * 0.42f}, {half * 0.08f, 0, -half * 0.42f},
               {half * 0.12f, 0, -half * 0.6f}, {-half * 0.12f, 0, -half * 0.6f});
    return mesh.Build();
}

}  // namespace scenes
