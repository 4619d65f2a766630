#pragma once
#include "platform/render/Mesh.h"

namespace engine {

// The renderer's own models.
struct BuiltInMeshes {
    // A white box of side 1 centred on the origin, a face normal per side.
    static Mesh UnitCube();
    // A sprite's surface: 1 x 1 in the local XY plane, centred on the origin, facing -z (toward a
    // camera that looks along +z at it), the image's up along +y.
    static Mesh SpriteQuad();
};

}  // namespace engine
