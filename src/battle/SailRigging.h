#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// What the sail controller and the older wind detector do alike with sails and flag.
class SailRigging {
public:
    // Once per frame moves the opening 0.01 toward the order until it has passed its end (above 1
    // set, below 0 furled), showing it as the animator's "BlendSails". The order is read every
    // frame, so flipping it reverses a running routine. `running` is set while it runs; every
    // argument must outlive the routine.
    static engine::Routine Run(float& sailsK, const bool& isSailsOpen, bool& running,
                               const engine::Ref<engine::Animator>& animator);

    // Stands the flag upright, streaming downwind: its up axis points against `wind`.
    static void StreamFlag(engine::Transform& flag, engine::Vector3 wind);

    // Swings set sails (sailsK > 0) toward the wind, faster the wider they are open: with the
    // wind within 30 degrees of dead astern they face downwind, otherwise they stand at 45 degrees
    // to the keel on the side away from the wind.
    static void TrimSails(const std::vector<engine::Ref<engine::GameObject>>& sails, const engine::Transform& ship,
                          engine::Vector3 wind, float angleForw, float sailsK);
};
