#pragma once
#include "platform/anim/StateMachineBehaviour.h"

// On an animator's idle states: when one ends, picks the next idle in the integer parameter
// "state". After any other idle it is always 0; after 0 it is 0 about half the time, 1 about a
// third and 2 about a sixth.
class Bihaviour : public engine::StateMachineBehaviour {
public:
    struct Statics {
        int lastState = 0;  // shared by every picker
    };
    static Statics& S();

    void OnStateExit(engine::Animator& animator) override;

private:
    static int NextState(int last);
};
