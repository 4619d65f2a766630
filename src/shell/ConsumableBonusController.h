#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "shell/ItemConsumableShop.h"

// Base of the views that react to each grant of an item while they are enabled.
class ConsumableBonusController : public engine::Component {
public:
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> shopData;

    void OnEnable() override;
    void OnDisable() override;

    virtual void ChangeStatusItem() = 0;
};
