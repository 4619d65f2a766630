#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widgets.h"

// The on-screen wheel: while held it turns toward the finger's bearing from its centre, up to a
// quarter turn each way; released, it springs back to 0. Its angle steers the ship.
class SteeringWheel : public engine::Component {
public:
    struct Statics {
        float steerAngle = 0;  // degrees, -90 to 90, positive turned to the left
    };
    static Statics& S();

    static constexpr int kIdle = 0;
    static constexpr int kHeld = 1;
    static constexpr int kReturning = 2;

    int state = kIdle;
    engine::Ref<engine::RectTransform> rect;

    // Takes its rectangle and its angle.
    void Start() override;
    void FixedUpdate() override;

    // Bound to the wheel's pointer down and up.
    void Press();
    void Release();

private:
    // The finger on the wheel: the only touch, or the one nearest its centre (the first of equals).
    std::optional<engine::Vector2> HeldTouch(engine::Vector2 centre) const;
    // The bearing of the touch from screen-up, signed positive to the left, at most 90 each way.
    static float TargetAngle(engine::Vector2 offset);
    // At most one step toward the target the shorter way about the circle.
    static float StepTowards(float angle, float target);
    // The angle as the wheel's rotation reads it: -180 (exclusive) to 180.
    static float Wrap(float angle);
    void Turn(float angle);

    // Kept beside the rotation, in -180..180: read back from it, the angle would drift off whole
    // degrees.
    float angle_ = 0;
};
