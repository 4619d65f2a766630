#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "shell/ControlType.h"

// Plays its object's animation steps side by side each time the object is enabled: every step
// waits its time-out, tweens its property to the target and, when looping, waits again and
// tweens it back to the value recorded at the very first start, for ever. Waits run on real
// time, so the steps go on while the game is paused; each step's tweens follow or ignore the
// time scale as it says.
class ControlAnimation : public engine::Component {
public:
    std::vector<ControlType> controlType;

    engine::Vector3 oldScale;
    engine::Vector2 oldSizeDelta;
    engine::Color oldColor = engine::Color::Clear();
    engine::Vector3 oldEulerAngles;
    float oldAlpha = 0;
    bool fistStart = true;

    engine::Routine TweenScaleNext(int index) { return Leg(index, ControlType::LeanType::scale, true); }
    engine::Routine TweenScaleBack(int index) { return Leg(index, ControlType::LeanType::scale, false); }
    engine::Routine TweenSizeDeltaNext(int index) {
        return Leg(index, ControlType::LeanType::scaleAnchor, true);
    }
    engine::Routine TweenSizeDeltaBack(int index) {
        return Leg(index, ControlType::LeanType::scaleAnchor, false);
    }
    engine::Routine TweenEulerAnglesNext(int index) {
        return Leg(index, ControlType::LeanType::eulerAngles, true);
    }
    engine::Routine TweenEulerAnglesBack(int index) {
        return Leg(index, ControlType::LeanType::eulerAngles, false);
    }
    engine::Routine TweenColorNext(int index) { return Leg(index, ControlType::LeanType::color, true); }
    engine::Routine TweenColorBack(int index) { return Leg(index, ControlType::LeanType::color, false); }
    engine::Routine TweenAlphaNext(int index) { return Leg(index, ControlType::LeanType::alpha, true); }
    engine::Routine TweenAlphaBack(int index) { return Leg(index, ControlType::LeanType::alpha, false); }

    // Ends at the first frame end at which `time` real seconds have passed.
    static engine::Routine WaitForSecondsIgnoreTimeScale(float time);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine StartSequence();
    void RecordStartingValues();
    // One leg of a step: its wait, then its tween there (forward) or back.
    engine::Routine Leg(int index, ControlType::LeanType kind, bool forward);
    void StartTween(int index, ControlType::LeanType kind, bool forward);
    void AfterLeg(int index, ControlType::LeanType kind, bool forward);
};
