#pragma once

namespace engine {

class Collider;
struct Collision;

// Physics messages go to every enabled component on the collider's object and, when it moves with
// a body on another object, on the body's object too.
void SendCollisionEnter(Collider& receiver, const Collision& collision);
// Both ways: a hears of b and b of a.
void SendTriggerEnter(Collider& a, Collider& b);
void SendTriggerExit(Collider& a, Collider& b);

}  // namespace engine
