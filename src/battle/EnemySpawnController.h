#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"

// Places the battle's enemies once, 0.1 seconds of game time after its first frame: as many as
// the battle counts (ScoreResult's CountShipRemain), each a copy of a template chosen at random,
// at a random point of the spawn area on the sea plane, named "<copy name> <index>".
class EnemySpawnController : public engine::Component {
public:
    std::vector<engine::Prefab> enemyShips;  // at least one
    engine::Quaternion shipRotation = engine::Quaternion::Identity();  // the first template's rotation
    int posXMin = -2000;
    int posXMax = 2000;
    int posZMin = 200;
    int posZMax = 5000;

    void Start() override;

private:
    engine::Routine Spawn();
};
