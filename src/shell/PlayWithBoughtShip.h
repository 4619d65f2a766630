#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/ShipCoreController.h"

// Beside the menu's Play button: Play can be pressed only while the hangar shows a bought ship,
// so no battle is sailed in a ship that was not paid for. Until the hangar shows its first ship
// Play waits. It listens from its creation: the menu hides Play until the texts are ready, and
// the hangar may show its ship before that.
class PlayWithBoughtShip : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowShip(ShipCoreController* ship);
    void Refresh();

    engine::Ref<ShipCoreController> shownShip_;
};
