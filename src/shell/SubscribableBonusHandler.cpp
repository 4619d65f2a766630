/*
 * Unlocks an item once its release date has come, and checks again whenever that date changes.
 */
#include "shell/SubscribableBonusHandler.h"

namespace ZevaZoz::DailyBonusManager {

void SubscribableBonusHandler::ChangeBonus() {
    if (!subscribableBonus || !subscribableBonus->shopData) return;
    // One reading of the clock serves both the remaining time and the release test, so the two
    // cannot disagree.
    const DateTime now = Now();
    const DateTime release = subscribableBonus->ReleaseDate();
    subscribableBonus->SetRemainingTime(release - now);
    subscribableBonus->TimeCheck();
    auto& item = *subscribableBonus->shopData;
    const bool released = now >= release;
    item.SetBoughtFromSource(released, BONUS_KEY + item.Id());
    if (released) StopChecks();
}

void SubscribableBonusHandler::OnEnable() {
    // Remembers which bonus was subscribed to, so that OnDisable unsubscribes from the same one
    // even if subscribableBonus was replaced meanwhile.
    watched_ = subscribableBonus;
    if (watched_) dateChangeConnection_ = watched_->onChangeReleaseDate.Subscribe([this] { Check(); });
    AbstractBonusHandler::OnEnable();
}

void SubscribableBonusHandler::OnDisable() {
    if (watched_) watched_->onChangeReleaseDate.Unsubscribe(dateChangeConnection_);
    watched_.reset();
    AbstractBonusHandler::OnDisable();
}

}  // namespace ZevaZoz::DailyBonusManager
