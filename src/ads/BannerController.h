#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "shell/ItemShop.h"

// Ads on or off for the run by the no-ads shop item, and the banner's close cross: tapped while
// online it asks the battle to pause, offline it shows the no-connection alert. The first
// controller lives for the run.
class BannerController : public engine::Component {
public:
    using PauseEventHandler = engine::Event<>;
    struct Statics {
        engine::Ref<BannerController> Instance;
        PauseEventHandler OnPause;
    };
    static Statics& S();

    std::shared_ptr<ZevaZoz::ShopData::ItemShop> itemShopData;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckBanner();
    void OnCrossClicked();

private:
    std::shared_ptr<ZevaZoz::ShopData::ItemShop> listened_;
};
