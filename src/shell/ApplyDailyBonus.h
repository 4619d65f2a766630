#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"
#include "shell/ItemConsumableShop.h"

// The daily bonus's collect button: a click pays one grant's amount of what the item owes into
// the wallet, one coin a frame, then hides the button. Each coin is taken off what is owed as it
// is paid, so a payout cut short (the object hidden) leaves the rest owed, and whatever a tap
// leaves owed waits for the next show.
class ApplyDailyBonus : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> itemConsumableShop;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Press();

private:
    engine::Routine Payout();
    void PayOneCoin();
};
