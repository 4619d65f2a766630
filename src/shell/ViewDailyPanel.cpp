#include "shell/ViewDailyPanel.h"

void ViewDailyPanel::Awake() {
    if (panelDailyBonus) panelDailyBonus->SetActive(false);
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
