#include "app/AutoplayDriver.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "battle/EnemyShip.h"
#include "battle/HealthPlayerController.h"
#include "battle/ScoreResult.h"
#include "battle/StatusShipController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyBehaviour.h"

namespace {

// The battle screen, as the scene lays it out.
constexpr const char* kPlay = "Canvas/Play";
constexpr const char* kWheel = "Canvas/Wheel";
constexpr const char* kSail = "Canvas/Sail";
constexpr const char* kFire = "Canvas/Fire";
constexpr const char* kResultToMenu = "Canvas/Result/Menu";
constexpr const char* kWinLabel = "Canvas/Result/Win";
constexpr const char* kLossLabel = "Canvas/Result/Loss";
constexpr const char* kDoubleGold = "Canvas/Result/DoubleGold";
constexpr const char* kResume = "Canvas/PausePanel/Resume";
// How long a requested video may take to pay (the stand-in device answers after 120 frames);
// past it, as with a device whose videos fail, the driver goes on without the reward.
constexpr int kRewardWaitFrames = 600;

constexpr float kKeepAbeamWithin = 300;  // closer than this, the enemy is kept on the beam
constexpr float kAbeamAngle = 80;
constexpr float kFingerReach = 120;  // pixels from the wheel's centre
constexpr int kFingerId = 7;

bool CanPress(const char* path) {
    engine::Button* b = engine::UI::FindButton(path);
    return b && b->IsInteractable();
}

bool Shows(const char* path) { return engine::GameObject::Find(path) != nullptr; }

}  // namespace

void AutoplayDriver::AfterFrame() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene != lastScene_) {
        lastScene_ = scene;
        wheelHeld_ = false;
        resultTaken_ = false;
        videoAsked_ = false;
        rewardWaitFrames_ = 0;
        framesInScene_ = 0;
        engine::Input::SetFingers({});
    }
    // A player sees a scene once it has run a frame: its components have started.
    if (++framesInScene_ < 2) return;
    if (scene == "menu")
        InMenu();
    else if (scene == "Loca_1")
        InBattle();
}

void AutoplayDriver::InMenu() {
    if (CanPress(kPlay)) engine::UI::Click(kPlay);
}

void AutoplayDriver::InBattle() {
    if (ResumeIfPaused() || TakeResult()) return;
    if (CanPress(kSail)) engine::UI::Click(kSail);
    Steer();
    if (CanPress(kFire)) engine::UI::Click(kFire);
}

// A battle stands paused when an interstitial opened on the way in (or over it).
bool AutoplayDriver::ResumeIfPaused() {
    if (!CanPress(kResume)) return false;
    engine::UI::Click(kResume);
    return true;
}

bool AutoplayDriver::TakeResult() {
    if (!ResultDecided()) return false;
    if (!resultTaken_) {
        resultTaken_ = true;
        ++results_;
        const bool won = Shows(kWinLabel);
        const auto* health = engine::FindObjectOfType<HealthPlayerController>();
        engine::Debug::Log(fmt::format("Autoplay: battle {} {}, health {}/{}", results_, won ? "won" : "lost",
                                       health ? health->currentHealth : 0.0f,
                                       health ? health->maxHealth : 0.0f));
        engine::Input::SetFingers({});
    }
    if (WatchRewardedVideo()) return true;
    if (!Done() && CanPress(kResultToMenu)) engine::UI::Click(kResultToMenu);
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
        videoAsked_ = true;
        if (!CanPress(kDoubleGold)) return false;
        coinsBeforeVideo_ = MoneyBehaviour::MoneyAmount();
        rewardWaitFrames_ = kRewardWaitFrames;
        engine::UI::Click(kDoubleGold);
        return true;
    }
    if (!WaitingForReward()) return false;
    if (MoneyBehaviour::MoneyAmount() > coinsBeforeVideo_)
        rewardWaitFrames_ = 0;
    else
        --rewardWaitFrames_;
    return WaitingForReward();
}

void AutoplayDriver::Steer() {
    auto* ship = engine::FindObjectOfType<StatusShipController>();
    if (!ship) return;
    const engine::Transform& hull = ship->transform();
    float nearest = std::numeric_limits<float>::infinity();
    engine::Vector3 toEnemy;
    for (EnemyShip* enemy : engine::FindObjectsOfType<EnemyShip>()) {
        if (enemy->IsDrown()) continue;
        engine::Vector3 d = enemy->transform().position() - hull.position();
        d.y = 0;
        if (d.Magnitude() < nearest) {
            nearest = d.Magnitude();
            toEnemy = d;
        }
    }
    if (!std::isfinite(nearest)) {
        HoldWheelAt(0);
        return;
    }
    engine::Vector3 forward = hull.forward();
    forward.y = 0;
    // Positive: the enemy lies to starboard (clockwise seen from above).
    float bearing = engine::Vector3::SignedAngle(forward, toEnemy, engine::Vector3::Up());
    if (nearest < kKeepAbeamWithin) bearing -= bearing >= 0 ? kAbeamAngle : -kAbeamAngle;
    // A wheel turned left (positive) turns the ship to port.
    HoldWheelAt(-engine::Mathf::Clamp(bearing * 2, -90.0f, 90.0f));
}

void AutoplayDriver::HoldWheelAt(float wheelAngle) {
    auto* wheel = engine::GameObject::Find(kWheel);
    auto* rect = wheel ? wheel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (!wheelHeld_) wheelHeld_ = engine::UI::PointerDown(kWheel);
    const float radians = wheelAngle * engine::Mathf::Deg2Rad;
    const engine::Vector2 centre = rect->ScreenPosition();
    const engine::Vector2 finger{centre.x - std::sin(radians) * kFingerReach, centre.y + std::cos(radians) * kFingerReach};
    engine::Input::SetFingers({{kFingerId, finger, engine::TouchPhase::Moved}});
}
