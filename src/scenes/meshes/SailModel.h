#pragma once
#include "platform/render/Mesh.h"
#include "scenes/ShipLayout.h"
#include "scenes/meshes/MeshBuilder.h"
#include "scenes/meshes/ShipPaint.h"

namespace scenes {

// Adds one square sail hanging from a yard whose middle is at `yard`: the layout's sail size,
// straight along the yard, bellied forward (+z) below it, with a band across its middle.
void AddSail(MeshBuilder& mesh, engine::Vector3 yard, const ShipLayout& layout, const ShipPaint& paint);

// A sail of its own, its yard at the origin: the sail objects the game swings carry it, and their
// height scale is the opening.
engine::Mesh SailMesh(const ShipLayout& layout, const ShipPaint& paint);

}  // namespace scenes
