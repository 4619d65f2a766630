#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/BaseButtonController.h"
#include "shell/ShipCoreController.h"

// A hangar ship's button: a click asks the hangar to choose its ship; its image shows whether
// the hangar shows that ship.
class ButtonShipSelect : public BaseButtonController {
public:
    engine::Ref<ShipCoreController> shipCore;  // set by the scene

    void Start() override;
    void OnDestroy() override;
    void ButtonClicked() override;

private:
    void OnShowShip(ShipCoreController* ship);

    std::string selectedShip_;
    std::string notSelectedShip_;
    engine::Ref<engine::Image> image_;
};
