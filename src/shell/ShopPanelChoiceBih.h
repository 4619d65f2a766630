#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/CameraShowShip.h"
#include "shell/ShipCoreController.h"
#include "shell/ShipShopView.h"

// The hangar: the ships standing under the scene object "Ships", one of them shown. Choosing a
// ship locks the ship buttons, flies the camera to it, and on arrival saves it as the ship for
// battle and announces it to the hangar's views.
class ShopPanelChoiceBih : public engine::Component {
public:
    struct Statics {
        engine::Event<ShipCoreController*> ShowShip;  // a request to choose that ship
    };
    static Statics& S();

    engine::Ref<engine::GameObject> PanelExp;  // hidden while the camera flies
    engine::Ref<CameraShowShip> cameraShowShip;
    std::vector<ShipShopView> masBtnShips;

    const std::vector<engine::Ref<ShipCoreController>>& ShipCoreControllers() const {
        return shipCoreControllers_;
    }
    ShipCoreController* CurrentShip() const { return currentShip_.Get(); }

    // Opens on the saved choice; when no hangar ship carries that name, on the first ship.
    void Start() override;
    void OnDestroy() override;

private:
    void Choose(ShipCoreController* ship);
    void Arrived();
    void LockButtons(bool locked);

    std::vector<engine::Ref<ShipCoreController>> shipCoreControllers_;
    engine::Ref<ShipCoreController> currentShip_;
};
