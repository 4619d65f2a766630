#pragma once
#include <string>

// How long the autoplay drivers wait for the screen to answer them: a few seconds of run time
// (unscaled, so that a paused game cannot stretch it) after the wait began or after what the
// wait watches last changed (the wallet while coins are paid out, say). Past that, the wait is
// given up and logged as "Autoplay: gave up WHAT", so that a screen which never answers costs
// a few seconds and a line, never the run.
class AutoplayPatience {
public:
    static constexpr float kSeconds = 5;

    // Called on each frame of a wait, with what it watches: true once the wait is given up (it
    // logs it, and the next call starts a new wait).
    bool GaveUp(const std::string& what, double watched = 0);
    // The wait is over: the next call starts a new one.
    void Restart() { waiting_ = false; }

private:
    bool waiting_ = false;
    float since_ = 0;
    double watched_ = 0;
};
