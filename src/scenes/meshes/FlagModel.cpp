/*
 * Lays a flag out as a row of two-sided sheets along a single sine wave, and sizes it in
 * proportion to the hull's width.
 */
#include "scenes/meshes/FlagModel.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr int kSegments = 4;
constexpr float kRipple = 0.08f;  // of the length, across the flag
}  // namespace

void AddFlag(MeshBuilder& mesh, Vector3 top, Vector3 along, Vector3 down, float length, float height,
             engine::Color color) {
    // The ripple's direction; `along` and `down` must not be parallel, or there is none, and must
    // be unit vectors for the sizes to hold.
    const Vector3 across = Vector3::Cross(along, down).Normalized();
    auto point = [&](int segment, float depth) {
        const float u = static_cast<float>(segment) / kSegments;
        // One whole wave over four segments: zero at u = 0, 0.5 and 1, with the crest and trough
        // at 0.25 and 0.75. Fewer segments could miss them.
        const float ripple = kRipple * length * std::sin(2 * engine::Mathf::PI * u);
        return top + along * (u * length) + down * depth + across * ripple;
    };
    mesh.SetColor(color);
    for (int s = 0; s < kSegments; ++s)
        mesh.Sheet(point(s, 0), point(s + 1, 0), point(s + 1, height), point(s, height));
}

float FlagLength(const ShipLayout& layout) { return layout.hull.x * 0.5f; }
float FlagHeight(const ShipLayout& layout) { return FlagLength(layout) * 0.6f; }

engine::Mesh FlagMesh(const ShipLayout& layout, engine::Color color) {
    MeshBuilder mesh;
    AddFlag(mesh, {}, Vector3::Up(), Vector3::Back(), FlagLength(layout), FlagHeight(layout), color);
    return mesh.Build();
}

}  // namespace scenes
