/*
 * Plays one roll swing as a sequence of modes advanced by the frame time. Rotate arms it, and
 * Update then moves from one side to the other and back to level before switching itself off. The
 * mode changes rely on the Euler roll wrapping from 0 to 360.
 */
#include "battle/CameraRotator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/system/Handheld.h"

namespace {
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;
}  // namespace

void CameraRotator::Rotate() {
    enable = true;
    mode = 1;
    engine::Handheld::Vibrate();
}

void CameraRotator::Update() {
    if (!enable) return;
    const float step = Speed * engine::Time::deltaTime();
    switch (mode) {
        case 1:
            Roll(-step);
            // Rolling below level wraps: with Angle 2, the swing turns round once the roll drops
            // under 358.
            if (Z() < kFullTurn - Angle) mode = 2;
            break;
        case 2:
            Roll(step);
            // The half-turn test keeps the wrapped values, such as 359, from counting as already
            // past Angle on the other side.
            if (Z() < kHalfTurn && Z() > Angle) mode = 3;
            break;
        case 3:
            // Ends when the roll hits 0 or wraps past it, so the view stops within one step of
            // level.
            if (Z() > 0 && Z() < kHalfTurn)
                Roll(-step);
            else
                mode = 4;
            break;
        default:
            enable = false;
    }
}

void CameraRotator::Roll(float degrees) { transform().Rotate(engine::Vector3(0, 0, degrees), engine::Space::Self); }

float CameraRotator::Z() const { return transform().localEulerAngles().z; }
