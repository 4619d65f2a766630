#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// The sea: a flat disc just inside radius 0.5 in its object's units (the object's scale makes it
// wide), facing up, blue, its texture repeated `tiles` times across.
engine::Mesh SeaMesh(float tiles);

}  // namespace scenes
