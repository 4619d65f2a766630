#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// Seedable random numbers, one generator per engine run (seed 1 until InitState is called).
// The draws are built from the raw Mersenne Twister output, so a seed gives the same sequence
// on every platform and standard library.
class Random {
  public:
    static void InitState(int seed);

    // min <= r < max; min when max <= min.
    static int Range(int min, int max);
    // Between min and max, both included.
    static float Range(float min, float max);
    // In [0, 1], both included.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // Every orientation equally likely.
    static Quaternion RotationUniform();
};

}  // namespace engine
