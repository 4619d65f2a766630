#pragma once
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/BaseButtonController.h"
#include "shell/PayableShip.h"
#include "shell/ShipCore.h"
#include "shell/ShipCoreController.h"

// Buys the ship the hangar shows, for its price in coins, and announces the purchase.
class ButtonBuyShip : public BaseButtonController {
public:
    struct Statics {
        engine::Event<ShipCoreController*> OnBuyShip;  // raised after a ship was bought
    };
    static Statics& S();

    engine::Ref<engine::Text> textButton;  // shows the price

    void Awake() override;
    void OnDestroy() override;
    // Pays only for a shown ship that can be bought and is not bought yet.
    void ButtonClicked() override;

private:
    void OnShowShip(ShipCoreController* ship);

    engine::Ref<ShipCoreController> shipCoreController_;
    engine::Ref<PayableShip> payableShip_;
    std::shared_ptr<ShipCore> shipCore_;
    int price_ = 0;
};
