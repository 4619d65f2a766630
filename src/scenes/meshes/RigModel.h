#pragma once
#include "platform/render/Mesh.h"
#include "scenes/ShipLayout.h"
#include "scenes/meshes/ShipPaint.h"

namespace scenes {

// A ship's masts, yards and bowsprit, on the hull's deck, in the model's own units. A rig with
// its sails set carries them bent to the yards and a pennant at the fore masthead streaming
// aft: the enemies' ships, whose sails the game does not move.
engine::Mesh RigMesh(const ShipLayout& layout);
engine::Mesh RiggedWithSailsMesh(const ShipLayout& layout, const ShipPaint& paint);

}  // namespace scenes
