#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/ShipParameterUI.h"

// A parameter row with its upgrade: the step and the price beside the upgrade button, or the
// maximum panel once the parameter cannot grow.
class ShipUpgradableParameterUI : public ShipParameterUI {
public:
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> upgradeValue;
    engine::Ref<engine::Text> upgradeCost;
    engine::Ref<engine::GameObject> maxPanel;

    // Remembers what a click of the upgrade button calls (with the price) and shows the
    // button's state for the parameter last shown.
    void SetUpgradeButton(std::function<void(int)> callback);

    void Start() override;
    void OnDestroy() override;

private:
    void UpgradeClicked();

    std::function<void(int)> onButtonClicked;
};
