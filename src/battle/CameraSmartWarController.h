#pragma once
#include "battle/CameraWarStateEnum.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// On the battle camera rig: each physics step glides the rig (and the main camera with it) onto
// the camera point of the spawned ship. While the target detector announces an enemy, the point
// swings toward the middle of ship and enemy and backs off the further it turns; when the enemy
// is gone the point glides back to its rest pose. Follows the spawn protocol of
// StatusShipController.
class CameraSmartWarController : public engine::Component {
public:
    CameraWarStateEnum isBetween = CameraWarStateEnum::OnPlayer;
    engine::Ref<engine::GameObject> tShip;        // the ship root
    engine::Ref<engine::GameObject> PCentr;       // the camera point this controller moves
    engine::Ref<engine::GameObject> PCentrStart;  // the point's rest pose, never moved

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Spawn protocol: with true, takes the camera points of the spawned ship and listens to the
    // target detector.
    void Init(bool spawned);
    // A live target is framed; none (or one already gone) sends the camera back to rest.
    void ShowEnemy(engine::Ref<engine::GameObject> target);
    // Restarts the look routine on the target.
    void CamToBetween(engine::Ref<engine::GameObject> target);
    void CamBackCentre();

private:
    engine::Routine LookAtBetween(engine::Ref<engine::GameObject> target);
    // One frame's turn of the point toward the middle of ship and target.
    void TurnToward(const engine::GameObject& target, engine::Transform& point, const engine::Transform& rest);
    // Both camera points and the ship, when all of them still exist.
    bool HasPoints() const;

    engine::RoutineId lookRoutine = 0;  // the latest look routine; stopping a finished one does nothing
};
