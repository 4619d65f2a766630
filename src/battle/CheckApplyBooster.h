#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/ItemShop.h"
#include "shell/ShipCore.h"

// While the booster item is owned, the listed ships start with twice their health, speed and
// damage; otherwise with their own values. One for the run: the first copy wins.
class CheckApplyBooster : public engine::Component {
public:
    struct Statics {
        engine::Ref<CheckApplyBooster> Instance;
    };
    static Statics& S();

    std::vector<std::shared_ptr<ShipCore>> shipCores;
    std::shared_ptr<ZevaZoz::ShopData::ItemShop> itemShop;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyItem();

private:
    // Each record's health, speed and damage as authored, taken before the first doubling, so
    // that the item turning owned again doubles them once, not again.
    std::vector<std::array<float, 3>> baseValues_;
    std::shared_ptr<ZevaZoz::ShopData::ItemShop> listened_;
};
