/*
 * Trims sails and flag to the wind in each fixed step and turns the sail state into factors for
 * thrust and steering. Each sail order flips isSailsOpen, and a new opening routine starts only
 * while isCoroutSails is false.
 */
#include "battle/SailController.h"

#include "battle/ButtonMoveStop.h"
#include "battle/SailRigging.h"
#include "battle/ShipElementHolder.h"
#include "battle/WindContorller.h"
#include "platform/math/Mathf.h"

void SailController::Start() {
    animamorSails = GetComponent<engine::Animator>();
    if (const ShipElementHolder* holder = GetComponent<ShipElementHolder>()) {
        sailsArray = holder->tMasSails;
        tFlag = holder->tFlag;
    }
    ButtonMoveStop::S().OnButtonMove.Subscribe(this, &SailController::SailEnable);
    StartOpening();
}

// The opening routine dies with the disable.
void SailController::OnDisable() {
    ButtonMoveStop::S().OnButtonMove.Unsubscribe(this, &SailController::SailEnable);
    // Left set, the flag would keep SailEnable from starting another routine.
    isCoroutSails = false;
}

void SailController::FixedUpdate() {
    const engine::Vector3 wind = WindContorller::S().VectWind;
    if (engine::GameObject* flag = tFlag.Get()) SailRigging::StreamFlag(flag->transform(), wind);
    // The sails are trimmed with the angle of the previous step; the new one is taken afterwards.
    SailRigging::TrimSails(sailsArray, transform(), wind, angleForw, sailsK);
    angleForw = engine::Vector3::Angle(transform().forward(), wind);
}

void SailController::SailEnable() {
    isSailsOpen = !isSailsOpen;
    if (!isCoroutSails) StartOpening();
}

float SailController::GetValueForceMove() const {
    // At 90 degrees open sails give 0.5 * 2 = 1, at 180 they give 2, and below 72 the floor holds
    // 0.8. Furled sails give 0.
    return engine::Mathf::Clamp(angleForw / 180, 0.4f, 1.0f) * (isSailsOpen ? 2.0f : 0.0f);
}

// The floor leaves some steering, 0.3, even when sailsK is 0.
float SailController::GetSteer() const { return engine::Mathf::Clamp(sailsK, 0.3f, 1.0f); }

void SailController::StartOpening() {
    StartCoroutine(SailRigging::Run(sailsK, isSailsOpen, isCoroutSails, animamorSails));
}
