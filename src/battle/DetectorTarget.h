#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"

class EnemyShip;

// On an arrow object on the player's ship: tracks the nearest enemy still afloat, points the
// arrow at it and announces when it comes within firing range and when it leaves. After a
// sinking the arrow fades out and, while enemies remain, the next target is chosen.
class DetectorTarget : public engine::Component {
public:
    struct Statics {
        // The enemy when it comes within range (or another becomes the nearest within range);
        // a null Ref when the announced enemy leaves the range.
        engine::Event<engine::Ref<engine::GameObject>> OnEnemyNearEnough;
    };
    static Statics& S();

    float minDistAim = 150000;  // firing range, as a squared distance
    bool isCanAttackEnemy = false;
    bool lastEnemyNeatStatus = false;  // the range status last announced
    engine::Ref<engine::GameObject> lastTarget;
    engine::Ref<engine::SpriteRenderer> sprArrow;  // set by the scene
    engine::Color colArrowOn = engine::Color::White();
    engine::Color colArrowOff = engine::Color::Clear();
    int state = 0;  // 1 while tracking, 0 between a sinking and the next choice
    engine::Ref<EnemyShip> tTarget;
    engine::Vector3 vTo;                             // horizontal, from the detector to the target
    std::vector<engine::Ref<EnemyShip>> enemyShips;  // the battle's enemies, taken once

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Chooses the nearest enemy afloat as the target and fades the arrow in.
    void SetTarget();
    // An enemy started sinking (which one is not told): forget the sinking ships, fade the arrow
    // out and, when enemies remain, choose again.
    void OnTargetReset();

private:
    engine::Routine Begin();
    engine::Routine AfterSinking(bool enemiesRemain);
    engine::Routine FadeArrow(bool in);
    void ChooseTarget();
    void CheckRange();
    struct Nearest {
        EnemyShip* ship = nullptr;
        float sqrDistance = 0;
    };
    Nearest NearestLiveEnemy() const;
    static bool BattleRunning();

    engine::RoutineId arrow_ = 0;  // the fade, or the whole sequence after a sinking
};
