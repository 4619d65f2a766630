#include "app/AutoplayDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AutoplayFingers.h"
#include "app/AutoplayInput.h"
#include "app/AutoplayOffers.h"
#include "battle/EnemyShip.h"
#include "battle/HealthPlayerController.h"
#include "battle/MainScript.h"
#include "battle/ScoreResult.h"
#include "battle/ShipIndicators.h"
#include "battle/ShipPlayer.h"
#include "battle/StatusShipController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Widgets.h"
#include "shell/CustomLevelLoader.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShipCoreController.h"

namespace {

using namespace autoplay;

// The battle screen, as the scene lays it out.
constexpr const char* kPlay = "Canvas/Play";
constexpr const char* kWheel = "Canvas/Wheel";
constexpr const char* kSail = "Canvas/Sail";
constexpr const char* kFire = "Canvas/Fire";
constexpr const char* kResultToMenu = "Canvas/Menu";
constexpr const char* kWinLabel = "Canvas/Result/Win";
constexpr const char* kLossLabel = "Canvas/Result/Loss";
constexpr const char* kDoubleGold = "Canvas/Result/DoubleGold";
constexpr const char* kResume = "Canvas/PausePanel/Resume";
constexpr const char* kTestWin = "Canvas/TestButtons/Win";
// The older branch's battle screen.
constexpr const char* kParus = "Canvas/ParusButton";
constexpr float kTestWinAfter = 3;  // seconds of battle before the test button ends it
// How long a requested video may take to pay (the stand-in device answers after 120 frames);
// past it, as with a device whose videos fail, the driver goes on without the reward.
constexpr int kRewardWaitFrames = 600;

constexpr float kKeepAbeamWithin = 300;  // closer than this, the enemy is kept on the beam
// The older branch's guns reach less far, and its enemies engage only close by.
constexpr float kOlderKeepAbeamWithin = 60;
constexpr float kAbeamAngle = 80;
constexpr float kFingerReach = 120;  // pixels from the wheel's centre

// Whether FindObjectOfType or FindObjectsOfType would still return `c`.
bool StillFound(const engine::Component* c) {
    return c && c->enabled() && c->gameObject().activeInHierarchy();
}

}  // namespace

void AutoplayDriver::AfterFrame() {
    LookAndAnswer();
    AutoplayFingers::Get().Feed();
}

void AutoplayDriver::LookAndAnswer() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene != lastScene_) {
        lastScene_ = scene;
        resultTaken_ = false;
        spawnLogged_ = false;
        shopper_.Reset();
        broadsides_.Reset();
        playPatience_.Restart();
        videoAsked_ = false;
        testButtonsLooked_ = false;
        rewardWaitFrames_ = 0;
        coinsInBattle_ = -1;
        framesInScene_ = 0;
        refs_ = {};
        AutoplayFingers::Get().LiftAll();
    }
    // A player sees a scene once it has run a frame: its components have started.
    if (++framesInScene_ < 2) return;
    if (scene == "menu")
        InMenu();
    else if (scene == "Loca_1")
        InBattle();
    else if (scene == "Loca_2")
        InOlderBattle();
}

void AutoplayDriver::InMenu() {
    if (!returnScene_.empty()) return;  // the runner opens the scene
    if (AutoplayOffers::InTheWay()) {
        playPatience_.Restart();
        return;
    }
    if (!shopper_.AfterFrame()) return;
    if (Click(refs_.play, kPlay)) return;
    if (playPatience_.GaveUp("waiting for Play; the menu visit starts again")) shopper_.Reset();
}

void AutoplayDriver::InBattle() {
    if (ResumeIfPaused() || TakeResult() || PressTestWin()) return;
    Click(refs_.sail, kSail);
    if (StatusShipController* ship = PlayerShip()) Steer(NearestEnemy(ship->transform()), kKeepAbeamWithin);
    LogSpawnedShip();
    Click(refs_.fire, kFire);
}

// The sail button shows whenever the sails are furled, also after the ship ran into something.
void AutoplayDriver::InOlderBattle() {
    if (ResumeIfPaused() || TakeResult() || PressTestWin()) return;
    LogSeaBonus();
    Click(refs_.parus, kParus);
    ShipPlayer* ship = OlderShip();
    if (!ship) return;
    if (!spawnLogged_) LogBattleStart(ShipIndicators::S().statShipIndicators.name);
    const Sighting enemy = NearestEnemy(ship->transform());
    Steer(enemy, kOlderKeepAbeamWithin);
    broadsides_.AfterFrame(enemy.distance, enemy.bearing);
}

// A battle stands paused when an interstitial opened on the way in (or over it).
bool AutoplayDriver::ResumeIfPaused() {
    if (JustSeen(refs_.resume, kResume)) return true;
    if (!CanPress(refs_.resume, kResume)) return false;
    Click(refs_.resume, kResume);
    return true;
}

bool AutoplayDriver::TakeResult() {
    if (!ResultDecided()) return false;
    if (!resultTaken_) {
        resultTaken_ = true;
        ++results_;
        const bool won = Shows(kWinLabel);
        float health = 0, maxHealth = 0;
        if (MainScript::S().instance) {
            health = MainScript::S().health;
            maxHealth = MainScript::S().maxHealth;
        } else if (const auto* player = engine::FindObjectOfType<HealthPlayerController>()) {
            health = player->currentHealth;
            maxHealth = player->maxHealth;
        }
        engine::Debug::Log(fmt::format("Autoplay: battle {} {}, health {:.2f}/{:.2f}", results_,
                                       won ? "won" : "lost", health, maxHealth));
        AutoplayFingers::Get().Lift();
    }
    if (AutoplayOffers::InTheWay() || WatchRewardedVideo()) return true;
    if (Done()) return true;
    if (returnScene_.empty())
        Click(refs_.resultToMenu, kResultToMenu);
    else
        CustomLevelLoader::LoadLevel(returnScene_);
    return true;
}

// The buttons decide at their first frame whether they show; the driver looks once, when the
// battle has run long enough, and in a scene without them never again.
bool AutoplayDriver::PressTestWin() {
    if (testButtonsLooked_ || engine::Time::timeSinceLevelLoad() < kTestWinAfter) return false;
    if (JustSeen(refs_.testWin, kTestWin)) return true;
    if (!CanPress(refs_.testWin, kTestWin)) {
        testButtonsLooked_ = true;
        return false;
    }
    if (!Click(refs_.testWin, kTestWin)) return true;  // the finger is still on another tap
    testButtonsLooked_ = true;
    engine::Debug::Log("Autoplay: pressed the test button Win");
    return true;
}

// The score keeper's word first: it costs no lookup.
bool AutoplayDriver::ResultDecided() {
    const ScoreResult* score = ScoreResult::S().Instance.Get();
    return (score && score->IsResultDecided()) || Shows(kWinLabel) || Shows(kLossLabel);
}

// The reward shows as the coins paid a second time.
bool AutoplayDriver::WatchRewardedVideo() {
    if (!videoAsked_) {
        if (JustSeen(refs_.doubleGold, kDoubleGold)) return true;
        videoAsked_ = true;
        if (!CanPress(refs_.doubleGold, kDoubleGold)) return false;
        coinsBeforeVideo_ = MoneyBehaviour::MoneyAmount();
        rewardWaitFrames_ = kRewardWaitFrames;
        Click(refs_.doubleGold, kDoubleGold);
        return true;
    }
    if (!WaitingForReward()) return false;
    if (MoneyBehaviour::MoneyAmount() > coinsBeforeVideo_)
        rewardWaitFrames_ = 0;
    else
        --rewardWaitFrames_;
    return WaitingForReward();
}

// The enemies FindObjectsOfType finds, asked again when one is gone or none has come yet (they
// all come in one frame).
const std::vector<engine::Ref<EnemyShip>>& AutoplayDriver::Enemies() {
    auto& held = refs_.enemies;
    if (held.empty() || std::any_of(held.begin(), held.end(), [](auto& e) { return !StillFound(e.Get()); })) {
        const std::vector<EnemyShip*> found = engine::FindObjectsOfType<EnemyShip>();
        held.assign(found.begin(), found.end());
    }
    return held;
}

StatusShipController* AutoplayDriver::PlayerShip() {
    if (!StillFound(refs_.ship.Get())) refs_.ship = engine::FindObjectOfType<StatusShipController>();
    return refs_.ship.Get();
}

ShipPlayer* AutoplayDriver::OlderShip() {
    if (!StillFound(refs_.olderShip.Get())) refs_.olderShip = engine::FindObjectOfType<ShipPlayer>();
    return refs_.olderShip.Get();
}

void AutoplayDriver::LogSpawnedShip() {
    if (spawnLogged_) return;
    const StatusShipController* root = PlayerShip();
    const auto* ship = root ? root->gameObject().GetComponentInChildren<ShipCoreController>() : nullptr;
    if (!ship || !ship->ShipCore()) return;
    LogBattleStart(ship->GetShipName());
}

void AutoplayDriver::LogBattleStart(const std::string& shipName) {
    spawnLogged_ = true;
    engine::Debug::Log(fmt::format("Autoplay: battle {} in {}", results_ + 1, shipName));
}

void AutoplayDriver::LogSeaBonus() {
    const int coins = MoneyBehaviour::MoneyAmount();
    if (coinsInBattle_ >= 0 && coins > coinsInBattle_)
        engine::Debug::Log(fmt::format("Autoplay: picked up {} coins at sea", coins - coinsInBattle_));
    coinsInBattle_ = coins;
}

AutoplayDriver::Sighting AutoplayDriver::NearestEnemy(const engine::Transform& hull) {
    Sighting nearest{std::numeric_limits<float>::infinity(), 0, {}};
    for (const auto& held : Enemies()) {
        EnemyShip* enemy = held.Get();
        if (enemy->IsDrown()) continue;
        engine::Vector3 d = enemy->transform().position() - hull.position();
        d.y = 0;
        if (d.Magnitude() < nearest.distance) {
            nearest.distance = d.Magnitude();
            nearest.offset = d;
        }
    }
    if (!std::isfinite(nearest.distance)) return nearest;
    engine::Vector3 forward = hull.forward();
    forward.y = 0;
    // Positive: the enemy lies to starboard (clockwise seen from above).
    nearest.bearing = engine::Vector3::SignedAngle(forward, nearest.offset, engine::Vector3::Up());
    return nearest;
}

void AutoplayDriver::Steer(const Sighting& enemy, float keepAbeamWithin) {
    if (!std::isfinite(enemy.distance)) {
        HoldWheelAt(0);
        return;
    }
    float bearing = enemy.bearing;
    if (enemy.distance < keepAbeamWithin) bearing -= bearing >= 0 ? kAbeamAngle : -kAbeamAngle;
    // A wheel turned left (positive) turns the ship to port.
    HoldWheelAt(-engine::Mathf::Clamp(bearing * 2, -90.0f, 90.0f));
}

void AutoplayDriver::HoldWheelAt(float wheelAngle) {
    engine::RectTransform* rect = ShownAt(refs_.wheel, kWheel);
    if (!rect) return;
    const float radians = wheelAngle * engine::Mathf::Deg2Rad;
    const engine::Vector2 centre = rect->ScreenPosition();
    const engine::Vector2 finger{centre.x - std::sin(radians) * kFingerReach,
                                 centre.y + std::cos(radians) * kFingerReach};
    AutoplayFingers::Get().Hold(rect->gameObject(), finger);
}
