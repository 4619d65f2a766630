/*
 * Feeds the inherited steer and boost values once per frame from the on-screen wheel and the
 * gogogo flag. GetParus sets that flag; GetYakor and a collision with something ahead clear it.
 * Once isDrown or AI is set, Update returns before touching any of them.
 */
#include "battle/ShipPlayer.h"

#include "battle/BoatController.h"
#include "battle/MainScript.h"
#include "battle/SteeringWheel.h"
#include "foundation/CDebug.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "platform/math/Random.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

namespace {
// The wheel angle is positive to the left, so the sign flips: 90 degrees left gives -3, 90 right
// gives 3.
constexpr float kSteerPerDegree = -1.0f / 30;
constexpr float kUnderWay = 2;
// Applied per frame, not per second: about half the speed is left after 69 frames.
constexpr float kCoasting = 0.99f;
constexpr float kStopDistance = 40;
constexpr float kSinkingDrag = 1.3f;
constexpr float kSinkingTorque = 100000;
}  // namespace

ShipPlayer::Statics& ShipPlayer::S() { return engine::PerRun<Statics>(); }

void ShipPlayer::Awake() { S().instance = this; }

void ShipPlayer::SetUp() {
    ShipEngine::SetUp();
    if (!MainScr) MainScr = gameObject().GetComponentInParent<BoatController>();
}

void ShipPlayer::Update() {
    if (isDrown || AI) return;
    steer = SteeringWheel::S().steerAngle * kSteerPerDegree;
    if (gogogo) {
        boost = kUnderWay;
        return;
    }
    boost = 0;
    if (engine::Rigidbody* body = Body()) body->SetVelocity(body->velocity() * kCoasting);
}

void ShipPlayer::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other && (other->CompareTag("ECore") || other->CompareTag("PCore"))) return;
    // The ray runs along the bow, so a bump with nothing within this distance ahead only plays the
    // sound and the ship keeps sailing.
    if (engine::Physics::Raycast(transform().position(), transform().forward(), kStopDistance)) {
        gogogo = false;
        if (!MainScript::S().STANDALONE)
            if (BoatController* boat = MainScr.Get()) boat->GetYakorButton();
    }
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("ship crashes to something", 1);
}

void ShipPlayer::Drown() {
    CDebug::Log("PlayerShip Drown");
    isDrown = true;
    if (engine::Rigidbody* body = Body()) {
        body->SetDrag(kSinkingDrag);
        body->AddRelativeTorque(engine::Random::InsideUnitSphere() * kSinkingTorque,
                                engine::ForceMode::Impulse);
    }
}
