#pragma once
#include "platform/anim/Ease.h"

namespace engine {

// Maps a tween's linear progress t (0 at the start, 1 at the end) to the eased factor that
// blends its start and end values. Back, elastic and spring overshoot 0..1; shake and punch
// end where they started (factor 0).
class Easing {
public:
    Easing() = delete;
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
