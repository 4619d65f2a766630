/*
 * Rewrites the start values of shared ship records according to whether the shop item is bought.
 * Awake saves the original values before the first ApplyItem, and later status events of the item
 * apply it again from those saved values.
 */
#include "battle/CheckApplyBooster.h"

#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"

CheckApplyBooster::Statics& CheckApplyBooster::S() { return engine::PerRun<Statics>(); }

void CheckApplyBooster::Awake() {
    if (!engine::KeepFirstInstance(S().Instance, *this)) return;
    for (const auto& ship : shipCores)
        baseValues_.push_back(ship ? std::array<float, 3>{ship->Health.startValue, ship->Speed.startValue,
                                                          ship->Damage.startValue}
                                   : std::array<float, 3>{});
    ApplyItem();
}

void CheckApplyBooster::OnEnable() {
    // The subscribed item is kept apart from itemShop, so OnDisable leaves the same one even if
    // the field has been reassigned.
    listened_ = itemShop;
    if (listened_) listened_->onChangeStatusItem.Subscribe(this, &CheckApplyBooster::ApplyItem);
}

void CheckApplyBooster::OnDisable() {
    if (listened_) listened_->onChangeStatusItem.UnsubscribeOwner(this);
    listened_.reset();
}

void CheckApplyBooster::ApplyItem() {
    // Another copy must not write to the records the kept instance manages.
    if (S().Instance.Get() != this) return;
    const float factor = itemShop && itemShop->IsBought() ? 2.0f : 1.0f;
    for (std::size_t i = 0; i < shipCores.size() && i < baseValues_.size(); ++i) {
        ShipCore* ship = shipCores[i].get();
        if (!ship) continue;
        // Computed from the saved value: 100 becomes 200 when bought, stays 200 on a repeated
        // event and returns to 100 when not owned.
        ship->Health.startValue = baseValues_[i][0] * factor;
        ship->Speed.startValue = baseValues_[i][1] * factor;
        ship->Damage.startValue = baseValues_[i][2] * factor;
    }
}
