#include "EngagedBattle.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "BenchOptions.h"
#include "battle/ButtonMoveStop.h"
#include "battle/EnemyShip.h"
#include "battle/HealthPlayerController.h"
#include "battle/ScoreResult.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double kStepFrame = 0.02;  // the engine's fixed step
constexpr float kRingRadius = 50;    // well inside the engaging distance
constexpr int kSettleFrames = 10;
}  // namespace

EngagedBattle::EngagedBattle(int enemies, std::string assetsDir)
    : run_([&] {
          engine::EngineOptions options = BenchOptions();
          options.assetsDir = std::move(assetsDir);
          return options;
      }()) {
    TimeTheStep();
    engine::PlayerPrefs::SetInt("countStart", 3);
    engine::SceneManager::SetBuildList(scenes::BuildList());
    run_.Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
    ScoreResult::S().CountShipRemain = enemies;  // the spawner places this many, 0.1 s in
    run_.StepFrames(30, kFrameSeconds);
    const engine::GameObject* ship = engine::GameObject::Find("Ship");
    health_ = ship ? ship->GetComponent<HealthPlayerController>() : nullptr;
    const auto found = engine::FindObjectsOfType<EnemyShip>();
    if (!health_ || static_cast<int>(found.size()) != enemies) {
        error_ = "the battle did not place " + std::to_string(enemies) + " enemies";
        return;
    }
    ButtonMoveStop::S().OnButtonMove.Raise();  // the sail button: sails in, the ship lies still
    const engine::Vector3 centre = ship->transform().position();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(found.size());
        found[i]->transform().root().SetPosition(
            centre + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * kRingRadius);
        enemies_.emplace_back(found[i]);
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) Frame();
    if (error_.empty() && static_cast<int>(Fighters().size()) != enemies)
        error_ = "not every enemy engaged the player";
}

// The physics step is a hook after the fixed updates that the physics world adds when it is made,
// and hooks run in the order they were added: one added before the world is made and one added
// after it enclose the step. Bullet's tick callback confirms that one Bullet step ran in between.
void EngagedBattle::TimeTheStep() {
    engine::FrameHooks::Add(engine::FrameStage::AfterFixedUpdate, [this] {
        bulletStepsAtStart_ = bulletSteps_;
        stepStart_ = Clock::now();
    });
    auto& world = static_cast<btDiscreteDynamicsWorld&>(engine::PhysicsWorld::Get().collisionWorld());
    world.setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) {
            ++static_cast<EngagedBattle*>(w->getWorldUserInfo())->bulletSteps_;
        },
        this);
    engine::FrameHooks::Add(engine::FrameStage::AfterFixedUpdate, [this] {
        stepSeconds_ += std::chrono::duration<double>(Clock::now() - stepStart_).count();
        if (bulletSteps_ != bulletStepsAtStart_ + 1 && error_.empty())
            error_ = "the physics step was not timed";
    });
}

EngagedBattle::FrameTimes EngagedBattle::Frame() {
    stepSeconds_ = 0;
    const int stepsBefore = bulletSteps_;
    const Clock::time_point start = Clock::now();
    run_.Step(kStepFrame);
    const FrameTimes times{std::chrono::duration<double>(Clock::now() - start).count(), stepSeconds_};
    if (bulletSteps_ != stepsBefore + 1 && error_.empty())
        error_ = "a frame did not hold exactly one physics step";
    if (HealthPlayerController* health = health_.Get()) {
        health->currentHealth = health->maxHealth;
        health->currentShield = health->maxShield;
    }
    return times;
}

std::vector<EngagedBattle::Fighter> EngagedBattle::Fighters() const {
    std::vector<Fighter> fighters;
    for (const auto& ref : enemies_) {
        EnemyShip* enemy = ref.Get();
        if (!enemy || enemy->IsDrown() || !enemy->IsFight() || !enemy->transform().parent()) continue;
        if (auto* hull = enemy->GetComponent<engine::BoxCollider>())
            fighters.push_back({enemy->transform().parent(), hull});
    }
    return fighters;
}
