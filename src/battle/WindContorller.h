#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// The one wind over the sea. It starts blowing from behind the main camera, holds still for
// 10 seconds of game time, then drifts from target to random target, one change about a minute
// long, easing in and out.
class WindContorller : public engine::Component {
public:
    struct Statics {
        // Horizontal, at most 1 long, pointing toward where the wind comes from: 180 degrees from
        // a ship's heading is wind dead astern, 0 dead ahead.
        engine::Vector3 VectWind;
    };
    static Statics& S();

    engine::Vector3 prewVectWind;  // the wind when the current change began
    engine::Vector3 nextVectWind;  // where the current change ends
    float koefWind = 0;            // progress of the current change, 0 to 1

    void Start() override;

private:
    engine::Routine Drift();
    void ChooseNextWind();
};
