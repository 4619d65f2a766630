/*
 * Turns linear progress into an eased factor by running the matching tweeny curve from 0 to 1, or
 * one of three local formulas for spring, shake and punch. Both ends are settled before a curve is
 * chosen, so the curves only shape what lies between them.
 */
#include "platform/anim/Easing.h"

#include <tweeny/easing.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {

using tweeny::easing;
constexpr float kPi = std::numbers::pi_v<float>;

// A template because each tweeny curve is a type of its own. With 0 and 1 as start and end, the
// value it returns is the factor itself.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// A damped spring: overshoots the end about a fifth, swings back and settles on it.
float SpringCurve(float t) { return 1.0f - std::exp(-5.0f * t) * std::cos(4.0f * kPi * t) * (1.0f - t); }
// Two swings to either side of the start, dying away.
float ShakeCurve(float t) { return std::sin(4.0f * kPi * t) * (1.0f - t); }
// A sharp hit toward the end value, then a few swings back to the start.
float PunchCurve(float t) { return std::sin(6.0f * kPi * t) * (1.0f - t) * (1.0f - t); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Every curve starts and ends exactly (the exponential ones would miss by about 0.001).
    const bool returns = ease == Ease::Shake || ease == Ease::Punch;
    if (t <= 0) return 0;
    // Progress past the end is held there, so a late step cannot run a curve beyond its range.
    if (t >= 1) return returns ? 0.0f : 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Run(easing::quadraticIn, t);
        case Ease::OutQuad: return Run(easing::quadraticOut, t);
        case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
        case Ease::InCubic: return Run(easing::cubicIn, t);
        case Ease::OutCubic: return Run(easing::cubicOut, t);
        case Ease::InOutCubic: return Run(easing::cubicInOut, t);
        case Ease::InQuart: return Run(easing::quarticIn, t);
        case Ease::OutQuart: return Run(easing::quarticOut, t);
        case Ease::InOutQuart: return Run(easing::quarticInOut, t);
        case Ease::InQuint: return Run(easing::quinticIn, t);
        case Ease::OutQuint: return Run(easing::quinticOut, t);
        case Ease::InOutQuint: return Run(easing::quinticInOut, t);
        case Ease::InSine: return Run(easing::sinusoidalIn, t);
        case Ease::OutSine: return Run(easing::sinusoidalOut, t);
        case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
        case Ease::InExpo: return Run(easing::exponentialIn, t);
        case Ease::OutExpo: return Run(easing::exponentialOut, t);
        case Ease::InOutExpo: return Run(easing::exponentialInOut, t);
        case Ease::InCirc: return Run(easing::circularIn, t);
        case Ease::OutCirc: return Run(easing::circularOut, t);
        case Ease::InOutCirc: return Run(easing::circularInOut, t);
        case Ease::InBounce: return Run(easing::bounceIn, t);
        case Ease::OutBounce: return Run(easing::bounceOut, t);
        case Ease::InOutBounce: return Run(easing::bounceInOut, t);
        case Ease::InBack: return Run(easing::backIn, t);
        case Ease::OutBack: return Run(easing::backOut, t);
        case Ease::InOutBack: return Run(easing::backInOut, t);
        case Ease::InElastic: return Run(easing::elasticIn, t);
        case Ease::OutElastic: return Run(easing::elasticOut, t);
        case Ease::InOutElastic: return Run(easing::elasticInOut, t);
        // At t = 0.25 the cosine is -1, so the factor is 1 + 0.287 * 0.75, about 1.21.
        case Ease::Spring: return SpringCurve(t);
        // Peaks near 0.875 at t = 0.125 and swings to about -0.625 at t = 0.375.
        case Ease::Shake: return ShakeCurve(t);
        // At t = 1/12 the sine is 1 and the factor about 0.84; the squared fade makes later swings
        // shrink faster than those of shake.
        case Ease::Punch: return PunchCurve(t);
    }
    // Reached only by a value that is no enumerator, which then moves linearly.
    return t;
}

}  // namespace engine
