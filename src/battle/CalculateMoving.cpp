/*
 * Feeds ShipMove from the helm and the sails once per physics step. The three references are
 * looked up when the ship is announced as spawned, and FixedUpdate does nothing until all of them
 * resolve.
 */
#include "battle/CalculateMoving.h"

#include "battle/SailController.h"
#include "battle/ShipMove.h"
#include "battle/StatusShipController.h"
#include "battle/SteeringWheelController.h"
#include "platform/core/GameObject.h"

void CalculateMoving::Awake() {
    StatusShipController::S().OnShipSpawned.Subscribe(this, &CalculateMoving::Init);
    // Covers a ship that spawned before this object woke, whose announcement would otherwise be
    // missed.
    Init(StatusShipController::S().IsSpawned);
}

void CalculateMoving::OnDestroy() {
    StatusShipController::S().OnShipSpawned.Unsubscribe(this, &CalculateMoving::Init);
}

void CalculateMoving::Init(bool spawned) {
    if (!spawned) return;
    shipMove = GetComponent<ShipMove>();
    steeringWheel = gameObject().GetComponentInChildren<SteeringWheelController>();
    sailController = gameObject().GetComponentInChildren<SailController>();
}

void CalculateMoving::FixedUpdate() {
    ShipMove* move = shipMove.Get();
    SteeringWheelController* helm = steeringWheel.Get();
    SailController* sails = sailController.Get();
    // Also holds when one of the parts is removed later; ShipMove then keeps the last values
    // written.
    if (!move || !helm || !sails) return;
    // The sails scale the helm: with a sail factor of 0 the wheel has no effect.
    move->YawSteer = helm->GetSteer() * sails->GetSteer();
    move->ForceMove = sails->GetValueForceMove();
}
