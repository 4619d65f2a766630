#include "shell/ApplyDailyBonus.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/store/SaveBatch.h"
#include "shell/MoneyBehaviour.h"

// Bound as soon as the component exists: the panel that holds the button may open and be
// clicked before the component's first frame.
void ApplyDailyBonus::Awake() {
    if (button) button->onClick.AddListener(this, &ApplyDailyBonus::Press);
}

void ApplyDailyBonus::OnEnable() {
    if (button) button->interactable = true;
}

void ApplyDailyBonus::OnDestroy() {
    if (button) button->onClick.RemoveAllListeners();
}

void ApplyDailyBonus::Press() { StartCoroutine(Payout()); }

engine::Routine ApplyDailyBonus::Payout() {
    if (button) button->interactable = false;
    // One grant a tap, as the amount text shows it, and never more than is still owed.
    int n =
        itemConsumableShop ? std::min(itemConsumableShop->Owed(), itemConsumableShop->ValueConsumable()) : 0;
    for (; n > 0 && itemConsumableShop->Owed() > 0; --n) {
        PayOneCoin();
        co_await engine::NextFrame();
    }
    if (button) button->gameObject().SetActive(false);
}

// The coin and the debt it settles reach the file in one save: a kill never loses or doubles it.
void ApplyDailyBonus::PayOneCoin() {
    const engine::SaveBatch batch;
    MoneyBehaviour::AddMoney(1);
    itemConsumableShop->Paid(1);
}
