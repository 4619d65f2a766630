/*
 * Locks or unlocks Play through a canvas group, following the ship last shown and rechecking it
 * after each purchase event.
 */
#include "shell/PlayWithBoughtShip.h"

#include "shell/ButtonBuyShip.h"
#include "shell/PanelShipIndicators.h"

void PlayWithBoughtShip::Awake() {
    engine::GameObject& button = play ? *play : gameObject();
    lock_ = button.GetComponent<engine::CanvasGroup>();
    if (!lock_) lock_ = button.AddComponent<engine::CanvasGroup>();
    PanelShipIndicators::S().OnShowShip.Subscribe(this, &PlayWithBoughtShip::OnShowShip);
    ButtonBuyShip::S().OnBuyShip.Subscribe([this](ShipCoreController*) { Refresh(); }, this);
    // Locks Play at once: no ship is shown yet, and IsOpenedShip returns false for null.
    Refresh();
}

void PlayWithBoughtShip::OnDestroy() {
    PanelShipIndicators::S().OnShowShip.UnsubscribeOwner(this);
    ButtonBuyShip::S().OnBuyShip.UnsubscribeOwner(this);
}

void PlayWithBoughtShip::OnShowShip(ShipCoreController* ship) {
    shownShip_ = ship;
    Refresh();
}

// Asks for the bought state again each time, so buying the shown ship unlocks Play without showing
// it anew.
void PlayWithBoughtShip::Refresh() {
    if (lock_) lock_->interactable = PanelShipIndicators::IsOpenedShip(shownShip_.Get());
}
