#pragma once

namespace engine {

// How Rigidbody::AddForce and friends read their vector, for a body of mass m over a fixed step dt
// (torques likewise, with the inertia tensor in place of m):
//   Force          dv = F * dt / m
//   Acceleration   dv = a * dt
//   Impulse        dv = J / m
//   VelocityChange dv = v
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
