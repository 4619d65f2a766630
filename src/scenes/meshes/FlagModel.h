#pragma once
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"
#include "scenes/ShipLayout.h"
#include "scenes/meshes/MeshBuilder.h"

namespace scenes {

// Adds a flag whose hoist hangs from `top` along `down` and whose fly streams along `along`,
// rippling a little; `length` along the fly, `height` down the hoist.
void AddFlag(MeshBuilder& mesh, engine::Vector3 top, engine::Vector3 along, engine::Vector3 down,
             float length, float height, engine::Color color);

// The flag on its own, as the wind turns it: it hangs from the masthead at the origin, down its
// object's -z (the flag's forward axis points at the sky) and streams along +y (its up axis
// points downwind).
engine::Mesh FlagMesh(const ShipLayout& layout, engine::Color color);

// The flag's size for a hull: length along the fly, height down the hoist.
float FlagLength(const ShipLayout& layout);
float FlagHeight(const ShipLayout& layout);

}  // namespace scenes
