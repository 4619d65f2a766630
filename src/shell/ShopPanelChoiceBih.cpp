/*
 * Collects the hangar's ships and moves the choice between them. A request through the ShowShip
 * event reaches Choose, which locks the buttons and starts the camera; the camera's callback runs
 * Arrived, which saves and announces the ship. The current ship therefore changes at the start of
 * a flight, the saved one only at its end.
 */
#include "shell/ShopPanelChoiceBih.h"

#include "foundation/AppSettings.h"
#include "platform/core/RunState.h"
#include "shell/PanelShipIndicators.h"

ShopPanelChoiceBih::Statics& ShopPanelChoiceBih::S() { return engine::PerRun<Statics>(); }

void ShopPanelChoiceBih::Start() {
    const std::string chosen = AppSettings::CurrentShip();
    if (engine::GameObject* ships = engine::GameObject::Find("Ships")) {
        for (engine::Transform* child : ships->transform().children()) {
            auto* ship = child->gameObject().GetComponent<ShipCoreController>();
            // Children without a controller or a ship core are left out, so the list holds only
            // ships that can be shown.
            if (!ship || !ship->ShipCore()) continue;
            shipCoreControllers_.emplace_back(ship);
            if (ship->GetShipName() == chosen) currentShip_ = ship;
        }
    }
    if (!currentShip_ && !shipCoreControllers_.empty()) currentShip_ = shipCoreControllers_.front();
    // The opening ship takes the same path as a later choice, so it too is saved and announced on
    // arrival.
    Choose(currentShip_.Get());
    S().ShowShip.Subscribe(this, &ShopPanelChoiceBih::Choose);
}

void ShopPanelChoiceBih::OnDestroy() { S().ShowShip.UnsubscribeOwner(this); }

void ShopPanelChoiceBih::Choose(ShipCoreController* ship) {
    if (!ship || !cameraShowShip) return;
    LockButtons(true);
    if (PanelExp) PanelExp->SetActive(false);
    currentShip_ = ship;
    // The flight may end after this panel is gone, so the callback tests the reference before
    // using it.
    engine::Ref<ShopPanelChoiceBih> self(this);
    cameraShowShip->MoveCamToShip(*ship, [self] {
        if (self) self->Arrived();
    });
}

void ShopPanelChoiceBih::Arrived() {
    LockButtons(false);
    ShipCoreController* ship = currentShip_.Get();
    if (!ship) return;
    // Saved before the announcement, so listeners that read the setting already find the new ship.
    AppSettings::SetCurrentShip(ship->GetShipName());
    PanelShipIndicators::S().OnShowShip.Raise(ship);
    if (PanelExp) PanelExp->SetActive(true);
}

// Both ways the buttons show their "off" sprite; their own sprites follow when the hangar
// announces the shown ship.
void ShopPanelChoiceBih::LockButtons(bool locked) {
    for (const ShipShopView& view : masBtnShips) {
        engine::Button* button = view.btn.Get();
        if (!button) continue;
        button->interactable = !locked;
        if (auto* image = button->GetComponent<engine::Image>()) image->sprite = view.sprOff;
    }
}
