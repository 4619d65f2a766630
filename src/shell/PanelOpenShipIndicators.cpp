/*
 * Shows a bought ship's parameters and sells their upgrades through one shared path. Each
 * parameter is described by a constant row of member pointers, which ShowRow uses to display it
 * and Upgrade uses to raise it. A click on a row's button comes back into Upgrade with the price,
 * and a successful purchase redraws that row.
 */
#include "shell/PanelOpenShipIndicators.h"

#include "platform/core/GameObject.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShipUpgradableParameterUI.h"

struct PanelOpenShipIndicators::Row {
    engine::Ref<ShipParameterUI> PanelShipIndicators::*panel;
    const IShowParameterInfo& (ShipCoreController::*parameter)() const;
    void (ShipCoreController::*raise)(int);
};

namespace {
using Row = PanelOpenShipIndicators::Row;
const Row kHealth{&PanelShipIndicators::healthPanel, &ShipCoreController::Health,
                  &ShipCoreController::UpgradeHealthLevel};
const Row kSpeed{&PanelShipIndicators::speedPanel, &ShipCoreController::Speed,
                 &ShipCoreController::UpgradeSpeedLevel};
const Row kDamage{&PanelShipIndicators::damagePanel, &ShipCoreController::Damage,
                  &ShipCoreController::UpgradeDamageLevel};
}  // namespace

void PanelOpenShipIndicators::ShowInfoShip(ShipCoreController* ship) {
    shipCoreController = ship;
    const bool bought = IsOpenedShip(ship);
    gameObject().SetActive(bought);
    if (!bought) return;
    for (const Row* row : {&kHealth, &kSpeed, &kDamage}) ShowRow(*row);
}

void PanelOpenShipIndicators::UpgradeHealth(int price) { Upgrade(kHealth, price); }
void PanelOpenShipIndicators::UpgradeSpeed(int price) { Upgrade(kSpeed, price); }
void PanelOpenShipIndicators::UpgradeDamage(int price) { Upgrade(kDamage, price); }

void PanelOpenShipIndicators::ShowRow(const Row& row) {
    ShipParameterUI* ui = (this->*row.panel).Get();
    ShipCoreController* ship = shipCoreController.Get();
    if (!ui || !ship) return;
    // This must come before SetUpgradeButton, which reads the parameter that ShowParameter stores.
    ui->ShowParameter((ship->*row.parameter)());
    if (auto* upgradable = dynamic_cast<ShipUpgradableParameterUI*>(ui)) {
        engine::Ref<PanelOpenShipIndicators> self(this);
        // The row can be captured by reference because the rows are namespace constants; the panel
        // is held through a Ref that is tested at the click.
        upgradable->SetUpgradeButton([self, &row](int price) {
            if (self) self->Upgrade(row, price);
        });
    }
}

void PanelOpenShipIndicators::Upgrade(const Row& row, int price) {
    ShipCoreController* ship = shipCoreController.Get();
    // The maximum is checked before paying, so a parameter at its top level costs nothing.
    if (!ship || !(ship->*row.parameter)().IsCanUpgrade()) return;
    if (!MoneyBehaviour::CheckAndBuy(price)) return;
    (ship->*row.raise)(1);
    ShowRow(row);
}
