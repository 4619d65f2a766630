/*
 * Scans the listed enemies every frame and hands the nearest suitable one to BoatController, where
 * ShipSturm boards it. The scan stops during a boarding, so the target stays the same until it
 * ends.
 */
#include "battle/BoardingTargetFinder.h"

#include "battle/BoatController.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"

void BoardingTargetFinder::Update() {
    BoatController* controller = boat.Get();
    if (!controller || controller->isSturm || !controller->tShip) return;
    const engine::Vector3 here = controller->tShip->transform().position();
    EnemyShip* nearest = nullptr;
    // Starting at the squared range builds the limit into the search: with 80, only offsets below
    // 6400 count.
    float nearestSqr = range * range;
    for (const auto& listed : EnemyShip::S().listTEnemyShips) {
        EnemyShip* enemy = listed ? listed->GetComponent<EnemyShip>() : nullptr;
        if (!enemy || enemy->IsDrown() || !enemy->IsFight()) continue;
        engine::Vector3 offset = enemy->transform().position() - here;
        offset.y = 0;
        if (const float sqr = offset.SqrMagnitude(); sqr < nearestSqr) {
            nearest = enemy;
            nearestSqr = sqr;
        }
    }
    // Set before CanBoard reads it; null hides the button.
    controller->SturmEnemy = nearest;
    if (controller->SturmButton) controller->SturmButton->SetActive(controller->CanBoard());
}
