/*
 * Turns a ship's layout into tapered spars and, for the second entry point, adds sails and a flag
 * to the same builder. Both meshes begin with the same spar step, so changing it changes bare and
 * rigged ships alike.
 */
#include "scenes/meshes/RigModel.h"

#include "scenes/meshes/FlagModel.h"
#include "scenes/meshes/MeshBuilder.h"
#include "scenes/meshes/SailModel.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr int kSides = 6;

void AddSpars(MeshBuilder& mesh, const ShipLayout& layout) {
    // A hull 10 wide gives 0.45 at the foot, 0.27 at the masthead and 0.225 for the yards.
    const float mast = layout.hull.x * 0.045f;  // the mast's radius at the deck
    const float yardLength = layout.sail().x;
    mesh.SetColor(kMastWood);
    for (float z : layout.mastsZ) {
        mesh.Frustum({0, 0, z}, {0, layout.mastTop(), 0}, mast, mast * 0.6f, kSides);
        mesh.Frustum({-yardLength / 2, layout.yard(), z}, {yardLength, 0, 0}, mast * 0.5f, mast * 0.5f,
                     kSides);
    }
    // The bowsprit reaches forward and up from the stem head.
    const Vector3 stem{0, layout.deck(), layout.hull.z / 2};
    mesh.Frustum(stem - Vector3{0, 0, layout.hull.z * 0.05f},
                 {0, layout.mastHeight * 0.12f, layout.hull.z * 0.15f}, mast * 0.6f, mast * 0.3f, kSides);
}
}  // namespace

engine::Mesh RigMesh(const ShipLayout& layout) {
    MeshBuilder mesh;
    AddSpars(mesh, layout);
    return mesh.Build();
}

engine::Mesh RiggedWithSailsMesh(const ShipLayout& layout, const ShipPaint& paint) {
    MeshBuilder mesh;
    AddSpars(mesh, layout);
    for (float z : layout.mastsZ) AddSail(mesh, {0, layout.yard(), z}, layout, paint);
    // Needs at least one mast in the layout, since front() on an empty container is undefined.
    AddFlag(mesh, {0, layout.mastTop(), layout.mastsZ.front()}, Vector3::Back(), Vector3::Down(),
            FlagLength(layout), FlagHeight(layout), paint.flag);
    return mesh.Build();
}

}  // namespace scenes
