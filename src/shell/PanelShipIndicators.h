#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "shell/ItemShop.h"
#include "shell/ShipCoreController.h"
#include "shell/ShipParameterUI.h"

// The parameters of the ship the hangar shows, visible while that ship is not bought. The
// panel hides itself on its first frame and follows the hangar's static events from then on,
// hidden or not, and shows the ship again when the owned status of `itemShop` changes.
class PanelShipIndicators : public engine::Component {
public:
    struct Statics {
        engine::Event<ShipCoreController*> OnShowShip;  // the hangar shows that ship
    };
    static Statics& S();

    engine::Ref<ShipParameterUI> healthPanel;  // each row optional
    engine::Ref<ShipParameterUI> speedPanel;
    engine::Ref<ShipParameterUI> damagePanel;
    bool isLockPanel = false;  // hidden once a ship is bought
    // An item whose status changes what the rows show (the booster doubles the start values).
    std::shared_ptr<ZevaZoz::ShopData::ItemShop> itemShop;

    // False for no ship; a ship that cannot be bought counts as bought.
    static bool IsOpenedShip(const ShipCoreController* ship);

    virtual void ShowInfoShip(ShipCoreController* ship);

    void Start() override;
    void OnDestroy() override;

protected:
    engine::Ref<ShipCoreController> shipCoreController;  // the ship shown

private:
    void OnBuyShip(ShipCoreController* ship);
    void Refresh();

    std::shared_ptr<ZevaZoz::ShopData::ItemShop> listened_;  // the item subscribed to
};
