#pragma once
#include "platform/render/Mesh.h"

namespace scenes {

// The battle's effects, each round its object's origin. The effect components scale them over
// their short lives; the sizes here are the fullest.
// The flash at a gun's muzzle: a tongue of flame along +z (out of the gun) in a puff of smoke.
engine::Mesh ShotFlashMesh();
// A ball's strike: a burst of flame and splinters.
engine::Mesh HitBurstMesh();
// A ship blowing up: a fireball under a column of black smoke.
engine::Mesh SinkingBlastMesh();
// Flames on a burning deck, rising from the water line of the ship they follow.
engine::Mesh DeckFireMesh();
// Grey smoke rising from a damaged ship.
engine::Mesh SmokeMesh();

}  // namespace scenes
