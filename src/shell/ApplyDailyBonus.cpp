#include "shell/ApplyDailyBonus.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "shell/MoneyBehaviour.h"

// Bound as soon as the component exists: the panel that holds the button may open and be
// clicked before the component's first frame.
void ApplyDailyBonus::Awake() {
    if (itemConsumableShop) itemConsumableShop->onPurchasedData.Subscribe(this, &ApplyDailyBonus::OnGranted);
    if (button) button->onClick.AddListener(this, &ApplyDailyBonus::Press);
}

void ApplyDailyBonus::OnEnable() {
    if (button) button->interactable = true;
}

void ApplyDailyBonus::OnDestroy() {
    if (itemConsumableShop) itemConsumableShop->onPurchasedData.UnsubscribeOwner(this);
    if (button) button->onClick.RemoveAllListeners();
}

void ApplyDailyBonus::OnGranted() { owed_ += std::max(0, itemConsumableShop->ValueConsumable()); }

void ApplyDailyBonus::Press() { StartCoroutine(Payout()); }

engine::Routine ApplyDailyBonus::Payout() {
    if (button) button->interactable = false;
    while (owed_ > 0) {
        MoneyBehaviour::AddMoney(1);
        --owed_;
        co_await engine::NextFrame();
    }
    if (button) button->gameObject().SetActive(false);
}
