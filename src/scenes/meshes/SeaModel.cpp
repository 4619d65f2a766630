#include "scenes/meshes/SeaModel.h"

#include <cmath>
#include <cstdint>

#include "platform/math/Mathf.h"

namespace scenes {

namespace {
constexpr int kRim = 48;
constexpr float kRadius = 0.499f;  // inside the sea's visible-state sphere of 0.5
constexpr engine::Color kSeaBlue{0.12f, 0.36f, 0.62f, 1};
}  // namespace

// A fan round the middle, wound clockwise seen from above.
engine::Mesh SeaMesh(float tiles) {
    engine::Mesh mesh;
    auto vertex = [&](float x, float z) {
        mesh.vertices.push_back({{x, 0, z}, {0, 1, 0}, kSeaBlue, {(x + 0.5f) * tiles, (z + 0.5f) * tiles}});
    };
    vertex(0, 0);
    for (int i = 0; i < kRim; ++i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kRim;
        vertex(kRadius * std::cos(angle), kRadius * std::sin(angle));
    }
    for (std::uint32_t i = 0; i < kRim; ++i) {
        const std::uint32_t next = (i + 1) % kRim;
        mesh.indices.insert(mesh.indices.end(), {0, next + 1, i + 1});
    }
    return mesh;
}

}  // namespace scenes
