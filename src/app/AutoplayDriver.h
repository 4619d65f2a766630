#pragma once
#include <string>
#include <vector>

#include "app/AutoplayBroadsides.h"
#include "app/AutoplayInput.h"
#include "app/AutoplayPatience.h"
#include "app/AutoplayShopper.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class EnemyShip;
class ShipPlayer;
class StatusShipController;
namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

// Plays the game the way a player does, from outside the game's code: it looks at the scene and
// answers through input only, with fingers on the widgets' places on the screen (AutoplayFingers),
// so that it presses only what a finger reaches: it first waits out the offers' input block and
// closes an offer window with its cross (AutoplayOffers). In the menu it taps Play, after
// collecting the daily bonus whose panel lies over Play and, when the shop is on, spending the
// visit as a player would (AutoplayShopper); in the battle it resumes a paused battle,
// sets the sails, holds the wheel and steers at the nearest enemy (keeping it abeam once in
// range, so a broadside bears), fires whenever the fire button can be pressed, and once the
// result is decided watches the rewarded video that doubles its coins (when one can be asked
// for) and goes back to the menu. The battle of the older ship branch ("Loca_2") it plays the
// same way with that branch's controls: the sail button, the wheel (keeping the enemy abeam
// within the guns' shorter reach), and the side, fire and boarding buttons (AutoplayBroadsides).
// Given a scene to return to, it leaves the menu to the runner (which opens that scene) and
// returns to the scene after each result instead. Where the battle shows its test buttons (a
// screenshot build), it ends the battle with "Win" after a few seconds. Like a finger, it
// presses a widget no sooner than the frame after the widget came into sight (AutoplayInput);
// a menu whose Play does not answer within a few seconds of the visit's end is given up on
// (logged) and visited again.
class AutoplayDriver {
public:
    AutoplayDriver(int battles, bool shop, std::string returnScene = "")
        : battles_(battles), returnScene_(std::move(returnScene)), shopper_(shop) {}

    // Looks at the scene after a frame and feeds the input for the next one.
    void AfterFrame();
    // Once the last result is in and its rewarded video was seen to.
    bool Done() const { return results_ >= battles_ && videoAsked_ && !WaitingForReward(); }
    int results() const { return results_; }

private:
    // The nearest enemy afloat seen from a hull: its horizontal distance (infinite when there is
    // none) and its bearing in degrees off the bow, positive to starboard.
    struct Sighting {
        float distance;
        float bearing;
        engine::Vector3 offset;  // from the hull to the enemy, horizontal
    };

    void LookAndAnswer();
    void InMenu();
    void InBattle();
    void InOlderBattle();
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
    void LogBattleStart(const std::string& shipName);
    // The older branch's sea bonuses pay the wallet when the ship sails into them: logs what the
    // wallet gained since the last frame of the battle.
    void LogSeaBonus();
    StatusShipController* PlayerShip();
    ShipPlayer* OlderShip();
    Sighting NearestEnemy(const engine::Transform& hull);
    // Holds the wheel toward the enemy, or so that it lies abeam once closer than keepAbeamWithin.
    void Steer(const Sighting& enemy, float keepAbeamWithin);
    void HoldWheelAt(float wheelAngle);
    const std::vector<engine::Ref<EnemyShip>>& Enemies();

    int battles_;
    std::string returnScene_;
    AutoplayShopper shopper_;
    AutoplayBroadsides broadsides_;
    AutoplayPatience playPatience_;  // for Play, once the visit is over
    int results_ = 0;
    bool spawnLogged_ = false;
    bool resultTaken_ = false;
    bool videoAsked_ = false;
    bool testButtonsLooked_ = false;
    int coinsBeforeVideo_ = 0;
    int rewardWaitFrames_ = 0;
    int coinsInBattle_ = -1;  // the wallet at the last frame of the older battle; -1: not yet seen
    std::string lastScene_;
    int framesInScene_ = 0;

    // What it looks at in the current scene, held by handle from frame to frame and looked up
    // again when the scene changes or a handle no longer finds what the lookup would.
    struct SceneRefs {
        autoplay::Held<engine::Button> play, sail, parus, fire, resultToMenu, resume, doubleGold, testWin;
        autoplay::Held<engine::RectTransform> wheel;
        engine::Ref<StatusShipController> ship;
        engine::Ref<ShipPlayer> olderShip;
        std::vector<engine::Ref<EnemyShip>> enemies;
    };
    SceneRefs refs_;
};
