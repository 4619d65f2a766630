/*
 * Adds an upgrade button, its gain and its price to a parameter row. The owner calls ShowParameter
 * first and then SetUpgradeButton, which stores the callback and draws the state; a click passes
 * the price to that callback.
 */
#include "shell/ShipUpgradableParameterUI.h"

#include <string>

#include "foundation/NumberFormat.h"

namespace {
void Show(const engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}
}  // namespace

void ShipUpgradableParameterUI::Start() {
    if (upgradeButton) upgradeButton->onClick.AddListener(this, &ShipUpgradableParameterUI::UpgradeClicked);
}

void ShipUpgradableParameterUI::OnDestroy() {
    if (upgradeButton) upgradeButton->onClick.RemoveListenersOf(this);
}

void ShipUpgradableParameterUI::SetUpgradeButton(std::function<void(int)> callback) {
    onButtonClicked = std::move(callback);
    // With no parameter shown yet, the callback is kept but the widgets stay as they are.
    if (!showParameterInfo) return;
    const IShowParameterInfo& info = *showParameterInfo;
    if (upgradeValue) upgradeValue->text = "+" + NumberFormat::General(info.ValuePerLevel());
    // The upgrade widgets and the maximum panel exclude each other.
    const bool canUpgrade = info.IsCanUpgrade();
    Show(upgradeButton.Get(), canUpgrade);
    Show(upgradeValue.Get(), canUpgrade);
    Show(upgradeCost.Get(), canUpgrade);
    if (maxPanel) maxPanel->SetActive(!canUpgrade);
    if (upgradeCost) upgradeCost->text = std::to_string(info.PriceUpgrade());
}

void ShipUpgradableParameterUI::UpgradeClicked() {
    // The price is read at the click, not taken from the text, so it follows the parameter's
    // current state.
    if (onButtonClicked && showParameterInfo) onButtonClicked(showParameterInfo->PriceUpgrade());
}
