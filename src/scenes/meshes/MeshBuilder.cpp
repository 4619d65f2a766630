/*
 * Turns simple shapes into a list of coloured, flat-shaded triangles. Boxes, frustums, balls and
 * sheets all come down to Triangle, which alone decides the winding, drops empty faces and passes
 * three corners to Corner. Callers therefore give only a rough outward direction and need not care
 * which way round their corners run. The colour is read as each corner is stored, so SetColor
 * affects later shapes only.
 */
#include "scenes/meshes/MeshBuilder.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/math/Mathf.h"

namespace scenes {

using engine::Vector3;

namespace {
constexpr float kLeastArea = 1e-8f;  // twice a triangle's area, below which it is left out

// Two unit vectors across `axis`, at right angles to it and to each other.
std::array<Vector3, 2> Across(Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // A helper nearly parallel to the axis would make the cross product vanish, so an axis close
    // to vertical, such as {0, 0.25, 0}, takes Right instead of Up.
    const Vector3 helper = std::fabs(n.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    const Vector3 u = Vector3::Cross(helper, n).Normalized();
    return {u, Vector3::Cross(n, u)};
}
}  // namespace

void MeshBuilder::Corner(Vector3 position, Vector3 normal) {
    // The index is the vertex count before the push, so it must be taken first.
    mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.vertices.size()));
    mesh_.vertices.push_back({position, normal, color_, {0, 0}});
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // Shapes rely on this to shed collapsed faces, such as the tip cap of a cone; it also keeps a
    // zero vector from being normalized.
    if (normal.Magnitude() < kLeastArea) return;
    // Swapping two corners reverses the winding, and the normal is negated to match. With a = {0,
    // 0, 0}, b = {1, 0, 0} and c = {0, 0, 1} the cross product points down; for an `outward` of
    // Up, b and c change places and the normal becomes Up.
    if (Vector3::Dot(normal, outward) < 0) {
        std::swap(b, c);
        normal = -normal;
    }
    normal = normal.Normalized();
    Corner(a, normal);
    Corner(b, normal);
    Corner(c, normal);
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    // The quad is split along a-c. When two neighbouring corners coincide, one half has no area
    // and is dropped while the other still stands.
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
}

void MeshBuilder::Sheet(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The sum of both halves' normals still gives a direction when one half has collapsed.
    const Vector3 normal = Vector3::Cross(b - a, c - a) + Vector3::Cross(c - a, d - a);
    Quad(a, b, c, d, normal);
    Quad(a, b, c, d, -normal);
}

void MeshBuilder::Sheet(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    Triangle(a, b, c, normal);
    Triangle(a, b, c, -normal);
}

void MeshBuilder::Box(Vector3 center, Vector3 size) {
    const Vector3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return center + Vector3{x * h.x, y * h.y, z * h.z}; };
    for (float s : {-1.0f, 1.0f}) {
        // The corners are given as signs of the half-size; each pass adds the two opposite...
        // faces' one side on all three axes, six faces in two passes.
        Quad(at(s, -1, -1), at(s, 1, -1), at(s, 1, 1), at(s, -1, 1), {s, 0, 0});
        Quad(at(-1, s, -1), at(1, s, -1), at(1, s, 1), at(-1, s, 1), {0, s, 0});
        Quad(at(-1, -1, s), at(1, -1, s), at(1, 1, s), at(-1, 1, s), {0, 0, s});
    }
}

void MeshBuilder::Frustum(Vector3 base, Vector3 axis, float baseRadius, float tipRadius, int sides) {
    // The axis must not be zero, since the ring's directions are derived from it.
    const auto [u, v] = Across(axis);
    const Vector3 tip = base + axis;
    auto rim = [&, u = u, v = v](Vector3 centre, float radius, int i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return centre + (u * std::cos(angle) + v * std::sin(angle)) * radius;
    };
    for (int i = 0; i < sides; ++i) {
        const Vector3 b0 = rim(base, baseRadius, i), b1 = rim(base, baseRadius, i + 1);
        const Vector3 t0 = rim(tip, tipRadius, i), t1 = rim(tip, tipRadius, i + 1);
        // From the middle of the axis to the middle of the side face, which points away from the
        // axis even when one radius is 0.
        const Vector3 out = (b0 + b1 + t0 + t1) * 0.25f - (base + tip) * 0.5f;
        // For a cone t0 and t1 are both the tip, so this leaves one triangle, and the tip's cap
        // below leaves none.
        Quad(b0, b1, t1, t0, out);
        Triangle(base, b0, b1, -axis);
        Triangle(tip, t0, t1, axis);
    }
}

void MeshBuilder::Ball(Vector3 center, float radius) {
    // The golden ratio: with it the twelve points are the corners of a regular icosahedron, not
    // yet at the wanted radius.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    const std::array<Vector3, 12> p{{{-1, t, 0},
                                     {1, t, 0},
                                     {-1, -t, 0},
                                     {1, -t, 0},
                                     {0, -1, t},
                                     {0, 1, t},
                                     {0, -1, -t},
                                     {0, 1, -t},
                                     {t, 0, -1},
                                     {t, 0, 1},
                                     {-t, 0, -1},
                                     {-t, 0, 1}}};
    constexpr int kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                   {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                   {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                   {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto onSphere = [&](Vector3 d) { return center + d.Normalized() * radius; };
    for (const auto& f : kFaces) {
        const Vector3 a = p[f[0]], b = p[f[1]], c = p[f[2]];
        // Neighbouring faces work out the same midpoint for their common edge, so no cracks open
        // once it is pushed out to the sphere.
        const Vector3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        for (const auto& [x, y, z] :
             {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}}) {
            const Vector3 px = onSphere(x), py = onSphere(y), pz = onSphere(z);
            // The triangle's middle seen from the ball's centre gives the outward side, so the
            // order of corners in kFaces does not affect the winding. A ball comes to 80 triangles
            // and 240 vertices.
            Triangle(px, py, pz, (px + py + pz) * (1.0f / 3) - center);
        }
    }
}

}  // namespace scenes
