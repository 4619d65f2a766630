#include "platform/worlddraw/BuiltInMeshes.h"

#include <cstdint>

namespace engine {

namespace {

// Appends a square face of side 1: its centre half a unit along `normal`, spanned by `right`
// and `up` (uv 0..1 along them).
void AddFace(Mesh& mesh, Vector3 centre, Vector3 normal, Vector3 right, Vector3 up) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2 uv : corners)
        mesh.vertices.push_back(
            {centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, Color::White(), uv});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

}  // namespace

Mesh BuiltInMeshes::UnitCube() {
    Mesh mesh;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int a = 0; a < 3; ++a) {
        const Vector3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        AddFace(mesh, n * 0.5f, n, u, v);
        AddFace(mesh, n * -0.5f, -n, v, u);
    }
    return mesh;
}

Mesh BuiltInMeshes::SpriteQuad() {
    Mesh mesh;
    AddFace(mesh, {0, 0, 0}, Vector3::Back(), Vector3::Right(), Vector3::Up());
    return mesh;
}

}  // namespace engine
