/*
 * Links a ship's button to the hangar in both directions. A click only raises a request; the image
 * changes when the panel announces the shown ship, so it follows choices made elsewhere too.
 */
#include "shell/ButtonShipSelect.h"

#include "platform/core/GameObject.h"
#include "shell/PanelShipIndicators.h"
#include "shell/ShipImageButton.h"
#include "shell/ShopPanelChoiceBih.h"

void ButtonShipSelect::Start() {
    BaseButtonController::Start();
    PanelShipIndicators::S().OnShowShip.Subscribe(this, &ButtonShipSelect::OnShowShip);
    image_ = GetComponent<engine::Image>();
    if (const auto* sprites = shipCore ? shipCore->GetComponent<ShipImageButton>() : nullptr) {
        selectedShip_ = sprites->SelectShipImage();
        notSelectedShip_ = sprites->NotSelectShipImage();
    }
}

void ButtonShipSelect::OnDestroy() {
    BaseButtonController::OnDestroy();
    PanelShipIndicators::S().OnShowShip.UnsubscribeOwner(this);
}

void ButtonShipSelect::ButtonClicked() {
    if (shipCore) ShopPanelChoiceBih::S().ShowShip.Raise(shipCore.Get());
}

void ButtonShipSelect::OnShowShip(ShipCoreController* ship) {
    // Each button gets the same announcement and compares it with its own ship, which also resets
    // the button chosen before.
    if (image_) image_->sprite = shipCore == ship ? selectedShip_ : notSelectedShip_;
}
