#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// A mark of the broadside's arch: a small bright ball.
engine::Mesh ArcMarkMesh();
// The aim marker: a red diamond standing on its point, round its origin.
engine::Mesh AimMarkerMesh();

}  // namespace scenes
