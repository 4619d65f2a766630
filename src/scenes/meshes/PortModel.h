#pragma once
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace scenes {

// The port inside its zone of the given size round its origin (the water line at its middle):
// four lit buoys mark the zone's corners, red on the near side (-z) and green on the far side.
// Nothing solid stands in the water, as nothing there stops a ship.
engine::Mesh PortMesh(engine::Vector3 zone);

}  // namespace scenes
