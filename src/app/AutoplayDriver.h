#pragma once
#include <string>

#include "platform/math/Vector3.h"

// Plays the game the way a player does, from outside the game's code: it looks at the scene and
// answers through input only. In the menu it taps Play; in the battle it resumes a paused battle,
// sets the sails, holds the wheel and steers at the nearest enemy (keeping it abeam once in
// range, so a broadside bears), fires whenever the fire button can be pressed, and once the
// result is decided watches the rewarded video that doubles its coins (when one can be asked
// for) and goes back to the menu.
class AutoplayDriver {
public:
    explicit AutoplayDriver(int battles) : battles_(battles) {}

    // Looks at the scene after a frame and feeds the input for the next one.
    void AfterFrame();
    bool Done() const { return results_ >= battles_ && !WaitingForReward(); }
    int results() const { return results_; }

private:
    void InMenu();
    void InBattle();
    bool ResumeIfPaused();
    bool TakeResult();
    static bool ResultDecided();
    // Once per result: taps the double-coins button when it can be pressed; true while the video
    // it asked for has not yet paid the coins again.
    bool WatchRewardedVideo();
    bool WaitingForReward() const { return rewardWaitFrames_ > 0; }
    void Steer();
    void HoldWheelAt(float wheelAngle);

    int battles_;
    int results_ = 0;
    bool wheelHeld_ = false;
    bool resultTaken_ = false;
    bool videoAsked_ = false;
    int coinsBeforeVideo_ = 0;
    int rewardWaitFrames_ = 0;
    std::string lastScene_;
    int framesInScene_ = 0;
};
