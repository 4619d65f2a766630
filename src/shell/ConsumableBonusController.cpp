/*
 * Keeps the view subscribed to its item's grant event only while it is enabled.
 */
#include "shell/ConsumableBonusController.h"

void ConsumableBonusController::OnEnable() {
    if (shopData) shopData->onPurchasedData.Subscribe(this, &ConsumableBonusController::ChangeStatusItem);
}

void ConsumableBonusController::OnDisable() {
    if (shopData) shopData->onPurchasedData.UnsubscribeOwner(this);
}
