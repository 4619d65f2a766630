#pragma once
#include "shell/PanelShipIndicators.h"

// The parameters of the shown ship while it is bought, each row with its upgrade for coins.
class PanelOpenShipIndicators : public PanelShipIndicators {
public:
    void ShowInfoShip(ShipCoreController* ship) override;

    // Pay the price (counted down on the wallet display), then raise the level by one. Nothing
    // happens when the coins are too few or the parameter is at its maximum.
    void UpgradeHealth(int price);
    void UpgradeSpeed(int price);
    void UpgradeDamage(int price);

    struct Row;  // one upgradable parameter: its row, how it is read and how it is raised

private:
    void ShowRow(const Row& row);
    void Upgrade(const Row& row, int price);
};
