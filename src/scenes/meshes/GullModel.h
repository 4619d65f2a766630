#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// A seagull flying along +z: a white body, grey wings spread along x with black tips and a
// slight lift toward them, an orange beak; `span` is the wingspan.
engine::Mesh GullMesh(float span);

}  // namespace scenes
