/*
 * Fires by waiting out a random delay, launching a ball with three separate pushes, then playing
 * the sound and placing the explosion. Each shot has its own routine and draws its own delay, so
 * guns fired together do not go off at once.
 */
#include "battle/GunShoot.h"

#include "battle/CannonBallController.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"

void GunShoot::Shoot() {
    if (dataGun) StartCoroutine(ShootAfterDelay());
}

engine::Routine GunShoot::ShootAfterDelay() {
    co_await engine::Seconds(engine::Random::Range(0.0f, dataGun->DelayShoot()));
    // Pose and damage are read after the delay, so the ball leaves from where the gun is by then.
    const engine::Transform& gun = transform();
    engine::GameObject* ball =
        engine::Instantiate(dataGun->MoldkitCannonBall(), gun.position(), gun.rotation());
    if (auto* controller = ball->GetComponent<CannonBallController>()) controller->SetDamage(damage);
    // The rise adds 0 to 7500 of upward force, the spread up to 4000 either way, against 50000
    // forward.
    const float rise = engine::Random::Range(mixAccurY, maxAccurY);
    const float spread = engine::Random::Range(mixAccurX, maxAccurX);
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        body->AddForce(gun.forward() * forceValueForward);
        body->AddForce(gun.up() * (forceValueUp * rise));
        body->AddForce(gun.right() * (forceValueRight * spread));
    }
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play(shootAudioName, 1);
    engine::Instantiate(dataGun->ExplosionShoot(), gun.position(), gun.rotation());
}
