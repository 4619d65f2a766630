#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"
#include "shell/ItemConsumableShop.h"

// The daily bonus's collect button: a click pays what the grants owe into the wallet, one coin
// a frame, then hides the button. What is owed is counted from the component's creation: each
// grant adds its amount and each coin paid takes one off, so a payout cut short (the object
// hidden) leaves the rest for the next click and never pays a grant twice.
class ApplyDailyBonus : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> itemConsumableShop;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Press();
    std::int64_t Owed() const { return owed_; }

private:
    void OnGranted();
    engine::Routine Payout();

    std::int64_t owed_ = 0;
};
