/*
 * Keeps its own list of enemies and moves between tracking (state 1) and a pause after a sinking
 * (state 0). FixedUpdate turns the arrow and checks the range only in state 1, while the ship-died
 * event starts the sequence that leads back there if enemies remain. arrow_ holds the single
 * running fade or sequence, which is stopped before another starts.
 */
#include "battle/DetectorTarget.h"

#include <vector>

#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "foundation/CDebug.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/math/ColorLerp.h"

namespace {
constexpr float kBeginDelay = 1;  // the enemies are placed just after the battle starts
constexpr float kRetargetDelay = 1.5f;
constexpr int kFadeFrames = 20;  // the arrow's colour moves by 1/20 a frame
}  // namespace

DetectorTarget::Statics& DetectorTarget::S() { return engine::PerRun<Statics>(); }

void DetectorTarget::Start() { StartCoroutine(Begin()); }

void DetectorTarget::OnDestroy() {
    EnemyShip::S().ShipDiedEventHandler.Unsubscribe(this, &DetectorTarget::OnTargetReset);
}

engine::Routine DetectorTarget::Begin() {
    co_await engine::Seconds(kBeginDelay);
    colArrowOff = colArrowOn;
    // Same colour with no alpha, so the fade changes only the opacity.
    colArrowOff.a = 0;
    // Ships created after this moment are not tracked.
    for (EnemyShip* ship : engine::FindObjectsOfType<EnemyShip>()) enemyShips.emplace_back(ship);
    EnemyShip::S().ShipDiedEventHandler.Subscribe(this, &DetectorTarget::OnTargetReset);
    SetTarget();
}

void DetectorTarget::SetTarget() {
    ChooseTarget();
    StopCoroutine(arrow_);
    arrow_ = StartCoroutine(FadeArrow(true));
}

void DetectorTarget::ChooseTarget() {
    if (EnemyShip* nearest = NearestLiveEnemy().ship)
        tTarget = nearest;
    else
        CDebug::LogWarning("Can't find enemy object", this);
    // Set even when no enemy was found; FixedUpdate then still depends on tTarget being there.
    state = 1;
}

void DetectorTarget::OnTargetReset() {
    state = 0;
    // The sunk ship is not named: drop every ship that is sinking (or gone), keep the rest.
    std::erase_if(enemyShips, [](const engine::Ref<EnemyShip>& ship) { return !ship || ship->IsDrown(); });
    // Settled before the wait; another sinking meanwhile calls this method again and replaces the
    // sequence.
    const bool enemiesRemain = ScoreResult::S().CountShipRemain > 0;  // already lowered for this one
    StopCoroutine(arrow_);
    arrow_ = StartCoroutine(AfterSinking(enemiesRemain));
}

engine::Routine DetectorTarget::AfterSinking(bool enemiesRemain) {
    co_await FadeArrow(false);
    co_await engine::Seconds(kRetargetDelay);
    if (!enemiesRemain) co_return;
    ChooseTarget();
    co_await FadeArrow(true);
}

// Per frame, so the fade goes on while the game is paused.
engine::Routine DetectorTarget::FadeArrow(bool in) {
    for (int step = 0; step <= kFadeFrames; ++step) {
        // Step 5 gives 0.25 fading in and 0.75 fading out; with step 0 included a fade takes 21
        // frames.
        const float k = static_cast<float>(in ? step : kFadeFrames - step) / kFadeFrames;
        if (engine::SpriteRenderer* arrow = sprArrow.Get())
            arrow->color = engine::LerpColor(colArrowOff, colArrowOn, k);
        co_await engine::NextFrame();
    }
}

void DetectorTarget::FixedUpdate() {
    const EnemyShip* target = tTarget.Get();
    if (state != 1 || !target || !BattleRunning()) return;
    vTo = target->transform().position() - transform().position();
    vTo.y = 0;
    transform().SetForward(vTo);
    CheckRange();
}

void DetectorTarget::CheckRange() {
    const Nearest nearest = NearestLiveEnemy();
    if (!nearest.ship) return;  // the range status stands
    tTarget = nearest.ship;
    const engine::Ref<engine::GameObject> ship = &nearest.ship->gameObject();
    isCanAttackEnemy = nearest.sqrDistance < minDistAim;
    // Example: A was announced and B becomes the nearest in range. Setting the last status to
    // false makes the next test see a change, so B is raised too.
    if (isCanAttackEnemy && ship != lastTarget)
        lastEnemyNeatStatus = !isCanAttackEnemy;  // announce the newcomer
    if (isCanAttackEnemy == lastEnemyNeatStatus) return;
    lastTarget = ship;
    lastEnemyNeatStatus = isCanAttackEnemy;
    S().OnEnemyNearEnough.Raise(isCanAttackEnemy ? ship : nullptr);
}

DetectorTarget::Nearest DetectorTarget::NearestLiveEnemy() const {
    const engine::Vector3 here = transform().position();
    Nearest nearest;
    for (const auto& ref : enemyShips) {
        EnemyShip* ship = ref.Get();
        if (!ship || ship->IsDrown()) continue;
        const float distance = (ship->transform().position() - here).SqrMagnitude();
        // The first live ship is taken at any distance because sqrDistance starts at 0; on a tie
        // the earlier one stays.
        if (!nearest.ship || distance < nearest.sqrDistance) nearest = {ship, distance};
    }
    return nearest;
}

bool DetectorTarget::BattleRunning() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    // A scene without a menu counts as running.
    return !menu || menu->State() == NGameMenuState::Normal;
}
