#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// On a ship template root, beside its ShipElementHolder: opens and furls the sails gradually at
// each sail order, swings them to catch the wind, streams the flag, and gives the sailing physics
// its thrust and steering factors. The sails open at the start of a battle.
class SailController : public engine::Component {
public:
    engine::Ref<engine::Animator> animamorSails;  // "BlendSails" shows the opening
    std::vector<engine::Ref<engine::GameObject>> sailsArray;
    engine::Ref<engine::GameObject> tFlag;
    float sailsK = 0;       // opening: about -0.01 furled to about 1.01 set
    float angleForw = 0;    // degrees between the heading and the wind, 0 to 180
    bool isSailsOpen = true;
    bool isCoroutSails = false;  // the opening routine runs

    // Takes the parts from the holder and the animator, follows the sail buttons, starts opening.
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Flips the sail order; a running opening just turns round.
    void SailEnable();
    // Thrust factor 0 to 2: more the further the wind comes from astern; 0 once ordered furled.
    float GetValueForceMove() const;
    // Steering factor 0.3 to 1, following the opening.
    float GetSteer() const;

private:
    void StartOpening();
};
