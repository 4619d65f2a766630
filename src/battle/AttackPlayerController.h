#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class GunAiming;
class ShipCoreController;

// On the player's ship root: a fire-button click fires the aimed side's guns one per frame, then
// the battery reloads over the ship's reload time while the fire button fills up again.
// Follows the spawn protocol of StatusShipController.
class AttackPlayerController : public engine::Component {
public:
    bool isAttack = false;  // a broadside is being fired
    float reload = 1;       // 1 just after firing, falling to 0 (or just below) when ready
    float speedReload = 0;  // reload time, seconds
    engine::Ref<ShipCoreController> ship;
    engine::Ref<GunAiming> guns;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Spawn protocol: with true, takes the spawned ship's data and guns and listens to the fire button.
    void Init(bool spawned);
    // Fires a broadside unless one is being fired.
    void ShipAtack();
    // Reload time := the ship's reload time / multi.
    void AppleSpeedReloadMulti(float multi);

private:
    engine::Routine Broadside();
    engine::Routine Reload();

    engine::RoutineId reloading_ = 0;
};
