#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// A sea bonus: a chest afloat on its origin (the water line), bound in brass, with a coin on top.
engine::Mesh SeaBonusMesh();
// The bonus's light: a beam of gold from its origin along +z, which the game turns to the sky.
engine::Mesh BonusLightMesh();

}  // namespace scenes
