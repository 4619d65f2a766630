#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/ItemConsumableShop.h"

// Opens the daily-bonus panel on each grant of its item while it is enabled. The panel stays
// hidden until then: it is hidden when this view wakes.
class ViewDailyPanel : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> shopData;
    engine::Ref<engine::GameObject> panelDailyBonus;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenPanelDailyBonus();
};
