#pragma once
#include <vector>

#include "battle/WindDirectionShow.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The older ship's wind indicator, flag and sails in one component, a child of the ship: the
// indicator as WindDirectionShow, the flag and sails as SailController. It publishes the
// opening and the wind factor that the older ship engine reads.
class WindDetector : public WindDirectionShow {
public:
    struct Statics {
        float sailsK = 0;  // the sail opening, about -0.01 furled to about 1.01 set
        float windK = 0;   // angleForw / 180: 1 with the wind dead astern
    };
    static Statics& S();

    engine::Ref<engine::GameObject> tShip;  // the parent at the first frame
    engine::Ref<engine::GameObject> tFlag;  // the flag, sails and animator come from the ship setter
    std::vector<engine::Ref<engine::GameObject>> tMasSails;
    engine::Ref<engine::Animator> animSails;
    bool isSailsOpen = false;
    bool isCoroutSails = false;  // the opening routine runs

    // Takes the ship and starts with the sails furled.
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // The older scene's sail buttons: set the order; a running opening just turns round.
    void OnOpenSails();
    void OnCloseSails();

private:
    void OrderSails(bool open);
};
