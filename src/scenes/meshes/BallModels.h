#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// A cannonball of iron, its surface on the sphere of `radius` round its origin (its collider).
engine::Mesh CannonBallMesh(float radius);

// A gun's barrel along +z, the way it fires, its muzzle just ahead of its origin.
engine::Mesh CannonMesh();

// The streak of smoke a ball leaves: from its origin back along -z for one unit, tapering to
// nothing; its object's z scale is the streak's length.
engine::Mesh BallTrailMesh(float width);

}  // namespace scenes
