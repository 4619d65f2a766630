/*
 * Remembers the ship that the hangar panel announces and sells that ship on a click. The payment
 * comes first, then the bought mark, then OnBuyShip, so listeners already find the ship bought.
 */
#include "shell/ButtonBuyShip.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "shell/MoneyBehaviour.h"
#include "shell/PanelShipIndicators.h"

ButtonBuyShip::Statics& ButtonBuyShip::S() { return engine::PerRun<Statics>(); }

void ButtonBuyShip::Awake() {
    // Subscribed here rather than in Start, so that a ship shown before the first frame is not
    // missed.
    PanelShipIndicators::S().OnShowShip.Subscribe(this, &ButtonBuyShip::OnShowShip);
}

void ButtonBuyShip::OnDestroy() {
    BaseButtonController::OnDestroy();
    PanelShipIndicators::S().OnShowShip.UnsubscribeOwner(this);
}

void ButtonBuyShip::OnShowShip(ShipCoreController* ship) {
    shipCoreController_ = ship;
    payableShip_ = ship ? ship->GetComponent<PayableShip>() : nullptr;
    shipCore_ = ship ? ship->ShipCore() : nullptr;
    price_ = shipCore_ ? shipCore_->PriceUnlock : 0;
    if (textButton) textButton->text = std::to_string(price_);
}

void ButtonBuyShip::ButtonClicked() {
    ShipCoreController* ship = shipCoreController_.Get();
    PayableShip* payable = payableShip_.Get();
    if (!ship || !payable || !shipCore_ || payable->IsBuy()) return;
    // A refused payment leaves the ship unbought and raises nothing.
    if (!MoneyBehaviour::CheckAndBuy(shipCore_->PriceUnlock, false)) return;
    payable->IsBuy(true);
    S().OnBuyShip.Raise(ship);
}
