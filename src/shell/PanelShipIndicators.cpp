/*
 * Shows the parameters of a ship that is not bought yet and hides itself for a bought one. Start
 * subscribes to the show, purchase and item events, which lead to ShowInfoShip, and OnDestroy
 * drops those subscriptions. The last ship shown is remembered so that an item change can redraw
 * it.
 */
#include "shell/PanelShipIndicators.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "shell/ButtonBuyShip.h"
#include "shell/PayableShip.h"

PanelShipIndicators::Statics& PanelShipIndicators::S() { return engine::PerRun<Statics>(); }

bool PanelShipIndicators::IsOpenedShip(const ShipCoreController* ship) {
    if (!ship) return false;
    const auto* payable = ship->GetComponent<PayableShip>();
    return !payable || payable->IsBuy();
}

void PanelShipIndicators::Start() {
    // The call is virtual, so a derived panel reacts with its own ShowInfoShip.
    S().OnShowShip.Subscribe([this](ShipCoreController* ship) { ShowInfoShip(ship); }, this);
    ButtonBuyShip::S().OnBuyShip.Subscribe(this, &PanelShipIndicators::OnBuyShip);
    // A separate reference is kept so that OnDestroy unsubscribes from this same item even if
    // itemShop is reassigned later.
    listened_ = itemShop;
    if (listened_) listened_->onChangeStatusItem.Subscribe(this, &PanelShipIndicators::Refresh);
    gameObject().SetActive(false);
}

void PanelShipIndicators::OnDestroy() {
    S().OnShowShip.UnsubscribeOwner(this);
    ButtonBuyShip::S().OnBuyShip.UnsubscribeOwner(this);
    if (listened_) listened_->onChangeStatusItem.UnsubscribeOwner(this);
}

// Does nothing until a first ship has been shown.
void PanelShipIndicators::Refresh() {
    if (shipCoreController) ShowInfoShip(shipCoreController.Get());
}

void PanelShipIndicators::ShowInfoShip(ShipCoreController* ship) {
    shipCoreController = ship;
    const bool bought = IsOpenedShip(ship);
    gameObject().SetActive(!bought);
    if (bought || !ship) return;
    if (healthPanel) healthPanel->ShowParameter(ship->Health());
    if (speedPanel) speedPanel->ShowParameter(ship->Speed());
    if (damagePanel) damagePanel->ShowParameter(ship->Damage());
}

void PanelShipIndicators::OnBuyShip(ShipCoreController* ship) {
    if (isLockPanel) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ShowInfoShip(ship);
}
