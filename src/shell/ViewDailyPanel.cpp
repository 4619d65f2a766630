/*
 * Switches the panel on for grants heard while enabled; after Awake nothing here switches it off.
 */
#include "shell/ViewDailyPanel.h"

void ViewDailyPanel::Awake() {
    // Without shopData the panel starts hidden.
    if (panelDailyBonus) panelDailyBonus->SetActive(shopData && shopData->Owed() > 0);
}

void ViewDailyPanel::OnEnable() {
    if (shopData) shopData->onPurchasedData.Subscribe(this, &ViewDailyPanel::OpenPanelDailyBonus);
}

void ViewDailyPanel::OnDisable() {
    if (shopData) shopData->onPurchasedData.UnsubscribeOwner(this);
}

void ViewDailyPanel::OpenPanelDailyBonus() {
    if (panelDailyBonus) panelDailyBonus->SetActive(true);
}
