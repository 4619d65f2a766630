#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/ShipCoreController.h"

// Guards a Play button (the menu's, the booster panel's): Play can be pressed only while the
// hangar shows a bought ship, so no battle is sailed in a ship that was not paid for. Until the
// hangar shows its first ship Play waits. It listens from its creation, so it sits on an object
// that is active from the start: Play itself may be hidden until later (the menu's until the
// texts are ready, the booster panel's until the panel opens), and the hangar may show its ship
// before that. The lock is a canvas group on Play's object, so that it holds whatever else sets
// the button's own flag (the booster panel unlocks its Play when the wallet's count-down ends).
class PlayWithBoughtShip : public engine::Component {
public:
    engine::Ref<engine::GameObject> play;  // Play's object; this component's own when not set

    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowShip(ShipCoreController* ship);
    void Refresh();

    engine::Ref<ShipCoreController> shownShip_;
    engine::Ref<engine::CanvasGroup> lock_;
};
