#include "scenes/meshes/HullModel.h"

#include <array>
#include <vector>

#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

using engine::Vector3;

namespace {

// A cross-section of the hull: where along the length (-0.5 stern to 0.5 bow) and the half-widths
// at the rail and at the keel as fractions of the box's half-width.
struct Station {
    float along;
    float rail;
    float keel;
};
constexpr Station kTransomHull[] = {{-0.5f, 0.78f, 0.28f}, {-0.3f, 0.96f, 0.32f}, {-0.1f, 1.0f, 0.34f},
                                    {0.15f, 0.98f, 0.3f},  {0.35f, 0.72f, 0.16f}, {0.5f, 0, 0}};
constexpr Station kDoubleEndedHull[] = {{-0.5f, 0, 0},       {-0.35f, 0.7f, 0.15f}, {-0.12f, 1.0f, 0.3f},
                                        {0.12f, 1.0f, 0.3f}, {0.35f, 0.7f, 0.15f},  {0.5f, 0, 0}};
constexpr float kStripe = 0.18f;          // of the hull's height, under the rail
constexpr float kWaterLineWidth = 0.96f;  // of the rail's width

// One side's outline at a station, rail to keel: rail, foot of the band, water line, keel.
using Outline = std::array<Vector3, 4>;

Outline OutlineAt(const ShipLayout& layout, const Station& s, float side, float sheer) {
    const Vector3 h = layout.hull * 0.5f;
    const float u = 2 * s.along;
    const float rail = h.y * (sheer + (1 - sheer) * u * u);  // the rail rises to the box's top at the ends
    const float z = s.along * layout.hull.z;
    const float x = side * s.rail * h.x;
    return {Vector3{x, rail, z}, Vector3{x, rail - kStripe * layout.hull.y, z},
            Vector3{x * kWaterLineWidth, 0, z}, Vector3{side * s.keel * h.x, -h.y, z}};
}

}  // namespace

engine::Mesh HullMesh(const ShipLayout& layout, const ShipPaint& paint) {
    std::vector<Station> stations;
    if (layout.doubleEnded)
        stations.assign(std::begin(kDoubleEndedHull), std::end(kDoubleEndedHull));
    else
        stations.assign(std::begin(kTransomHull), std::end(kTransomHull));
    const float sheer = layout.doubleEnded ? 0.55f : 0.75f;
    const engine::Color bands[] = {paint.stripe, paint.hull, kBottom};

    MeshBuilder mesh;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const Outline a = OutlineAt(layout, stations[i], side, sheer);
            const Outline b = OutlineAt(layout, stations[i + 1], side, sheer);
            for (std::size_t band = 0; band < 3; ++band) {
                mesh.SetColor(bands[band]);
                mesh.Quad(a[band], a[band + 1], b[band + 1], b[band], {side, band == 2 ? -0.5f : 0, 0});
            }
        }
        const Outline portA = OutlineAt(layout, stations[i], -1, sheer);
        const Outline portB = OutlineAt(layout, stations[i + 1], -1, sheer);
        const Outline starA = OutlineAt(layout, stations[i], 1, sheer);
        const Outline starB = OutlineAt(layout, stations[i + 1], 1, sheer);
        mesh.SetColor(kDeckWood);
        mesh.Quad(portA[0], starA[0], starB[0], portB[0], Vector3::Up());
        mesh.SetColor(kBottom);
        mesh.Quad(portA[3], starA[3], starB[3], portB[3], Vector3::Down());
    }
    // The transom closes the stern: a fan round the middle of its outline.
    const Outline port = OutlineAt(layout, stations.front(), -1, sheer);
    const Outline starboard = OutlineAt(layout, stations.front(), 1, sheer);
    const Vector3 middle{0, (port[0].y + port[3].y) / 2, port[0].z};
    mesh.SetColor(paint.hull);
    for (std::size_t k = 0; k < 3; ++k) {
        mesh.Triangle(middle, port[k], port[k + 1], Vector3::Back());
        mesh.Triangle(middle, starboard[k], starboard[k + 1], Vector3::Back());
    }
    mesh.Triangle(middle, port[0], starboard[0], Vector3::Back());
    mesh.Triangle(middle, port[3], starboard[3], Vector3::Back());
    return mesh.Build();
}

}  // namespace scenes
