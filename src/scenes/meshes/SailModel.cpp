/*
 * Approximates a curved sail with a small grid of sheets whose corners come from one formula of
 * column and row, so that neighbouring sheets meet exactly.
 */
#include "scenes/meshes/SailModel.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr int kColumns = 4;
constexpr int kRows = 3;  // the middle row is the band
}  // namespace

void AddSail(MeshBuilder& mesh, Vector3 yard, const ShipLayout& layout, const ShipPaint& paint) {
    const Vector3 size = layout.sail();
    auto point = [&](int column, int row) {
        const float u = static_cast<float>(column) / kColumns;
        const float v = static_cast<float>(row) / kRows;
        // Across, the curve is flat at both edges and fullest in the middle. Downwards the factor
        // is 0 at the yard, then 0.71, 1 and 0.71 at the foot, which therefore stays bellied.
        const float belly =
            size.z * std::sin(engine::Mathf::PI * u) * std::sin(engine::Mathf::PI * 0.75f * v);
        return yard + Vector3{(u - 0.5f) * size.x, -v * size.y, belly};
    };
    for (int row = 0; row < kRows; ++row) {
        mesh.SetColor(row == kRows / 2 ? paint.sailBand : paint.sail);
        for (int column = 0; column < kColumns; ++column)
            mesh.Sheet(point(column, row), point(column + 1, row), point(column + 1, row + 1),
                       point(column, row + 1));
    }
}

engine::Mesh SailMesh(const ShipLayout& layout, const ShipPaint& paint) {
    MeshBuilder mesh;
    AddSail(mesh, {}, layout, paint);
    return mesh.Build();
}

}  // namespace scenes
