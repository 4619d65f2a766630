/*
 * Each fixed step takes the wind and its angle from ShowWind, passes them to SailRigging for the
 * flag and the sails, and publishes the angle as a factor. The button orders set isSailsOpen and
 * start the opening routine if none is running.
 */
#include "battle/WindDetector.h"

#include "battle/SailRigging.h"
#include "platform/core/RunState.h"

WindDetector::Statics& WindDetector::S() { return engine::PerRun<Statics>(); }

void WindDetector::Start() {
    WindDirectionShow::Start();
    if (engine::Transform* parent = transform().parent()) tShip = &parent->gameObject();
    S().sailsK = 0;
}

// The opening routine dies with the disable.
void WindDetector::OnDisable() { isCoroutSails = false; }

void WindDetector::FixedUpdate() {
    const engine::GameObject* ship = tShip.Get();
    const engine::Transform& heading = ship ? ship->transform() : transform();
    // Comes first because it refreshes vectWind and angleForw, which the flag, the sails and windK
    // use below.
    ShowWind(heading);
    if (engine::GameObject* flag = tFlag.Get()) SailRigging::StreamFlag(flag->transform(), vectWind);
    SailRigging::TrimSails(tMasSails, heading, vectWind, angleForw, S().sailsK);
    // Angle gives 0 to 180, so this is 0 to 1: a wind from abeam, 90 degrees, gives 0.5.
    S().windK = angleForw / 180;
}

void WindDetector::OnOpenSails() { OrderSails(true); }

void WindDetector::OnCloseSails() { OrderSails(false); }

void WindDetector::OrderSails(bool open) {
    isSailsOpen = open;
    if (!isCoroutSails) StartCoroutine(SailRigging::Run(S().sailsK, isSailsOpen, isCoroutSails, animSails));
}
