#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/ItemConsumableShop.h"

// Opens the daily-bonus panel on each grant of its item while it is enabled. When this view
// wakes, the panel shows only while the item still owes coins, which an earlier visit left.
class ViewDailyPanel : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> shopData;
    engine::Ref<engine::GameObject> panelDailyBonus;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenPanelDailyBonus();
};
