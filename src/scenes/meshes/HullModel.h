#pragma once
#include "platform/render/Mesh.h"
#include "scenes/ShipLayout.h"
#include "scenes/meshes/ShipPaint.h"

namespace scenes {

// A ship's hull that fills the layout's hull box, which is its collider: the keel on the box's
// floor, the rail rising to the box's top at bow and stern, widest just aft of amidships, a
// transom astern (or a second stem on a double-ended hull), a band of colour under the rail and
// the bottom darker below the water line.
engine::Mesh HullMesh(const ShipLayout& layout, const ShipPaint& paint);

}  // namespace scenes
