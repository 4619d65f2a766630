/*
 * Builds the chest and its light beam from boxes and frustums, each part taking the colour set
 * last before it.
 */
#include "scenes/meshes/BonusModels.h"

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

namespace {
constexpr engine::Color kChestWood{0.5f, 0.3f, 0.12f, 1};
constexpr engine::Color kBrass{0.95f, 0.75f, 0.2f, 1};
}  // namespace

engine::Mesh SeaBonusMesh() {
    MeshBuilder mesh;
    mesh.SetColor(kChestWood);
    mesh.Box({0, 0.6f, 0}, {3.2f, 2.2f, 2.2f});
    mesh.SetColor(kBrass);
    // At 2.3 against the wood's 2.2 the bands stand 0.05 proud on four sides, so their faces never
    // coincide with the wood's.
    for (float x : {-1.1f, 1.1f}) mesh.Box({x, 0.6f, 0}, {0.3f, 2.3f, 2.3f});
    mesh.Frustum({0, 1.7f, 0}, {0, 0.25f, 0}, 0.8f, 0.8f, 8);
    return mesh.Build();
}

engine::Mesh BonusLightMesh() {
    MeshBuilder mesh;
    mesh.SetColor({1, 0.9f, 0.45f, 1});
    mesh.Frustum({}, {0, 0, 24}, 1.2f, 2.4f, 8);
    return mesh.Build();
}

}  // namespace scenes
