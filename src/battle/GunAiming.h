#pragma once
#include <vector>

#include "battle/DirectionAttack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class GunShoot;
class ShipCoreController;

// On a ship template's root, beside (and added after) its ShipCoreController: turns the guns of
// the side that faces the detector's target toward it, frame by frame.
class GunAiming : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> leftGuns;  // set by the template; each has a GunShoot
    std::vector<engine::Ref<engine::GameObject>> rightGuns;
    std::vector<engine::Ref<GunShoot>> leftGunsShoot;  // built when created, in the same order
    std::vector<engine::Ref<GunShoot>> rightGunsShoot;
    DirectionAttack gunDirect = DirectionAttack::Center;
    bool isAiming = false;

    // Takes the guns, gives them the ship's damage and starts listening to the detector.
    void Awake() override;
    void OnDestroy() override;

    // Aims at the target while it exists; no target: no side.
    void AimEnemy(engine::Ref<engine::GameObject> target);
    // The guns of the aimed side; none for Center.
    std::vector<engine::Ref<GunShoot>> GetCurrentGuns() const;
    // Every gun's damage := the ship's damage value x value.
    void SetDamageMultiPlier(float value);

private:
    engine::Routine Aim(engine::Ref<engine::GameObject> target);
    void StopAiming();
    static void TurnGuns(const std::vector<engine::Ref<engine::GameObject>>& guns, engine::Vector3 forward);

    engine::Ref<ShipCoreController> ship_;
    engine::RoutineId aiming_ = 0;
};
