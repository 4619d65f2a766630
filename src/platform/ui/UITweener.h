#pragma once
#include "platform/anim/Ease.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIEvent.h"

namespace engine {

// Base of the UI toolkit's tweens: after `delay` it drives a factor from 0 to 1 over `duration`
// seconds (real time unless told otherwise), eases it and hands it to the subclass's OnUpdate.
// A tween played once disables itself when it finishes and raises onFinished.
class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool ignoreTimeScale = true;
    UIEvent<> onFinished;

    // The linear progress, 0..1.
    float tweenFactor() const { return factor_; }
    // 1 while playing forward, -1 in reverse.
    int direction() const { return direction_; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void ResetToBeginning();
    // Applies the value at `factor` (linear progress) at once.
    void Sample(float factor, bool isFinished);

    // Puts a tweener of kind T on the object (reusing one it has) and restarts it forward over
    // `duration`; the caller sets its ends and then calls FinishIfInstant (see BeginTo).
    template <class T>
    static T* Begin(GameObject& object, float duration) {
        T* tweener = object.GetComponent<T>();
        if (!tweener) tweener = object.AddComponent<T>();
        tweener->Restart(duration);
        return tweener;
    }

    // Begin for a tween with `from`, `to` and `value()`: from the object's current value to `to`;
    // a duration of 0 or less applies `to` at once and disables the tweener.
    template <class T, class V>
    static T* BeginTo(GameObject& object, float duration, V to) {
        T* tweener = Begin<T>(object, duration);
        tweener->from = tweener->value();
        tweener->to = to;
        tweener->FinishIfInstant();
        return tweener;
    }

    // With a duration of 0 or less: applies the end value now and disables the tweener.
    void FinishIfInstant();

    void Update() override;

protected:
    // `factor` is the eased factor; overshooting easings take it beyond 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Play(bool forward);
    void Restart(float newDuration);

    float factor_ = 0;
    int direction_ = 1;
    bool started_ = false;
    float startTime_ = 0;
};

}  // namespace engine
