#pragma once
#include <string>
#include <vector>

#include "app/AutoplayShopper.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class EnemyShip;
class StatusShipController;
namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// Plays the game the way a player does, from outside the game's code: it looks at the scene and
// answers through input only. In the menu it taps Play, after spending the visit as a player
// would when the shop is on (AutoplayShopper); in the battle it resumes a paused battle,
// sets the sails, holds the wheel and steers at the nearest enemy (keeping it abeam once in
// range, so a broadside bears), fires whenever the fire button can be pressed, and once the
// result is decided watches the rewarded video that doubles its coins (when one can be asked
// for) and goes back to the menu. Given a scene to return to, it leaves the menu to the runner
// (which opens that scene) and returns to the scene after each result instead. Where the battle
// shows its test buttons (a screenshot build), it ends the battle with "Win" after a few seconds.
class AutoplayDriver {
public:
    AutoplayDriver(int battles, bool shop, std::string returnScene = "")
        : battles_(battles), shop_(shop), returnScene_(std::move(returnScene)) {}

    // Looks at the scene after a frame and feeds the input for the next one.
    void AfterFrame();
    bool Done() const { return results_ >= battles_ && !WaitingForReward(); }
    int results() const { return results_; }

private:
    void InMenu();
    void InBattle();
    bool ResumeIfPaused();
    bool TakeResult();
    // Once the battle has run a while: presses the test buttons' "Win" when they show.
    bool PressTestWin();
    static bool ResultDecided();
    // Once per result: taps the double-coins button when it can be pressed; true while the video
    // it asked for has not yet paid the coins again.
    bool WatchRewardedVideo();
    bool WaitingForReward() const { return rewardWaitFrames_ > 0; }
    // Once per battle, when the player's ship is in place: names the ship the battle spawned.
    void LogSpawnedShip();
    StatusShipController* PlayerShip();
    void Steer();
    void HoldWheelAt(float wheelAngle);
    const std::vector<engine::Ref<EnemyShip>>& Enemies();

    int battles_;
    bool shop_;
    std::string returnScene_;
    AutoplayShopper shopper_;
    int results_ = 0;
    bool spawnLogged_ = false;
    bool wheelHeld_ = false;
    bool resultTaken_ = false;
    bool videoAsked_ = false;
    bool testButtonsLooked_ = false;
    int coinsBeforeVideo_ = 0;
    int rewardWaitFrames_ = 0;
    std::string lastScene_;
    int framesInScene_ = 0;

    // What it looks at in the current scene, held by handle from frame to frame and looked up
    // again when the scene changes or a handle no longer finds what the lookup would.
    struct SceneRefs {
        engine::Ref<engine::Button> play, sail, fire, resultToMenu, resume, doubleGold, testWin;
        engine::Ref<engine::RectTransform> wheel;
        engine::Ref<StatusShipController> ship;
        std::vector<engine::Ref<EnemyShip>> enemies;
    };
    SceneRefs refs_;
};
