#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace scenes {

// Puts low-poly models together from flat-shaded faces in one colour at a time. Every face winds
// clockwise seen from the side its normal points to (the engine's left-handed axes), and each face
// has its own vertices, so the light shows every facet. Faces of no area are left out.
class MeshBuilder {
public:
    void SetColor(engine::Color color) { color_ = color; }

    // A triangle facing the side that `outward` points to.
    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 outward);
    // A flat four-sided face, its corners in order round its edge.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
              engine::Vector3 outward);
    // A thin sheet (sail, flag, bar) seen from both sides: the quad once each way.
    void Sheet(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);
    void Sheet(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    // An axis-aligned box.
    void Box(engine::Vector3 center, engine::Vector3 size);
    // A closed `sides`-sided frustum from `base` along `axis` (its length the height), with the
    // radius `baseRadius` at the base and `tipRadius` at the far end (0: a cone).
    void Frustum(engine::Vector3 base, engine::Vector3 axis, float baseRadius, float tipRadius, int sides);
    // A ball of twenty faces, each split in four: every corner lies on the sphere.
    void Ball(engine::Vector3 center, float radius);

    engine::Mesh Build() { return std::move(mesh_); }

private:
    void Corner(engine::Vector3 position, engine::Vector3 normal);

    engine::Mesh mesh_;
    engine::Color color_ = engine::Color::White();
};

}  // namespace scenes
