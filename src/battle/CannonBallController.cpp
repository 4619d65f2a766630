/*
 * Ends a cannonball's flight in one of two ways: striking an object with the player tag spawns the
 * effect, deals damage and removes the ball, while falling too low just removes it. Other
 * collisions leave the ball flying.
 */
#include "battle/CannonBallController.h"

#include "battle/HealthPlayerController.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace {
constexpr float kLostBelowHeight = -10;
}  // namespace

void CannonBallController::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* struck = collision.collider.Get();
    if (spent_ || !struck) return;
    // The tag sits on the struck hull part or on the ship's body it moves with.
    const engine::GameObject* body = collision.gameObject();
    if (!struck->CompareTag(playerTag) && !(body && body->CompareTag(playerTag))) return;
    // Set only after the tag test, so bouncing off something else first does not use up the ball's
    // hit.
    spent_ = true;
    engine::Instantiate(ExplosionSmall, transform().position(), transform().rotation());
    // Health is searched upward from the struck collider, since hull parts sit below the ship
    // root; without one the ball still bursts but hurts nothing.
    if (auto* health = struck->gameObject().GetComponentInParent<HealthPlayerController>())
        health->TakeDamage(damage);
    engine::Destroy(&gameObject());
}

void CannonBallController::FixedUpdate() {
    if (transform().position().y < kLostBelowHeight) engine::Destroy(&gameObject());
}
