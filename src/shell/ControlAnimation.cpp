/*
 * Plays the tweens listed in controlType on its own object each time it is enabled. StartSequence
 * records the starting look once, then starts a Leg for each step; a Leg waits out the step's
 * delay and calls StartTween, and the finished tween calls AfterLeg, which may start the opposite
 * Leg. Backward legs return to the recorded values, so these must be taken before the first tween
 * changes anything. The waits run on real time, while each tween follows its step's
 * IgnoreTimeScale.
 */
#include "shell/ControlAnimation.h"

#include <cstddef>

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"

namespace {

using engine::Color;
using engine::Vector3;
using LeanType = ControlType::LeanType;

// The colour a colour or opacity step animates: a UI object's graphic, else its renderer.
Color* AnimatedColor(engine::GameObject& object) {
    if (object.GetComponent<engine::RectTransform>()) {
        auto* graphic = object.GetComponent<engine::Graphic>();
        return graphic ? &graphic->color : nullptr;
    }
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    return renderer ? &renderer->color : nullptr;
}

// Angles that turn the short way round from `from`.
Vector3 ClosestAngles(Vector3 from, Vector3 to) {
    using engine::Mathf;
    // Going from 350 to 10 gives a target of 370, a turn of 20 degrees forward instead of 340
    // back.
    return {from.x + Mathf::DeltaAngle(from.x, to.x), from.y + Mathf::DeltaAngle(from.y, to.y),
            from.z + Mathf::DeltaAngle(from.z, to.z)};
}

}  // namespace

void ControlAnimation::OnEnable() { StartCoroutine(StartSequence()); }

// Tweens left running would compete with those started by the next OnEnable.
void ControlAnimation::OnDisable() { engine::Tween::Cancel(gameObject()); }

engine::Routine ControlAnimation::WaitForSecondsIgnoreTimeScale(float time) {
    const float start = engine::Time::realtimeSinceStartup();
    // The test comes after the wait, so even a time of 0 lasts until the end of a frame.
    do {
        co_await engine::EndOfFrame();
    } while (engine::Time::realtimeSinceStartup() < start + time);
}

void ControlAnimation::RecordStartingValues() {
    engine::GameObject& object = gameObject();
    oldScale = transform().localScale();
    oldEulerAngles = transform().eulerAngles();
    if (!object.GetComponent<engine::Text>()) {
        const Color* color = nullptr;
        if (auto* image = object.GetComponent<engine::Image>())
            color = &image->color;
        else if (auto* renderer = object.GetComponent<engine::SpriteRenderer>())
            color = &renderer->color;
        if (color) {
            oldColor = *color;
            oldAlpha = color->a;
        }
    }
    if (auto* rect = object.GetComponent<engine::RectTransform>()) oldSizeDelta = rect->sizeDelta;
}

engine::Routine ControlAnimation::StartSequence() {
    // Recording only once keeps a later enable from taking a half-animated look for the starting
    // one.
    if (fistStart) {
        fistStart = false;
        RecordStartingValues();
    }
    co_await WaitForSecondsIgnoreTimeScale(0.2f);
    // The steps do not wait for one another: their legs start together, and only each step's
    // timeOut sets them apart.
    for (std::size_t i = 0; i < controlType.size(); ++i)
        if (controlType[i].leanType != LeanType::none)
            StartCoroutine(Leg(static_cast<int>(i), controlType[i].leanType, true));
}

engine::Routine ControlAnimation::Leg(int index, LeanType kind, bool forward) {
    if (index < 0 || static_cast<std::size_t>(index) >= controlType.size()) co_return;
    co_await WaitForSecondsIgnoreTimeScale(controlType[static_cast<std::size_t>(index)].timeOut);
    StartTween(index, kind, forward);
}

void ControlAnimation::StartTween(int index, LeanType kind, bool forward) {
    // The index is used unchecked here, so callers must pass one within controlType.
    const ControlType& step = controlType[static_cast<std::size_t>(index)];
    const engine::TweenSettings settings{step.easeType, step.IgnoreTimeScale};
    engine::GameObject& object = gameObject();
    // The callbacks test a Ref because a tween may call them after the component is gone.
    const engine::Ref<ControlAnimation> self(this);
    auto done = [self, index, kind, forward] {
        if (self) self->AfterLeg(index, kind, forward);
    };
    switch (kind) {
        case LeanType::scale: {
            const Vector3 to = forward ? Vector3{step.scale.x, step.scale.y, 0} : oldScale;
            engine::Tween::Value(
                object, transform().localScale(), to, step.timer, settings,
                [self](Vector3 v) {
                    if (self) self->transform().SetLocalScale(v);
                },
                done);
            break;
        }
        case LeanType::scaleAnchor: {
            const engine::Ref<engine::RectTransform> rect = object.GetComponent<engine::RectTransform>();
            // Runs between the two fixed sizes instead of starting from the current one, and is
            // linear whatever the step's easeType.
            engine::Tween::Value(
                object, forward ? oldSizeDelta : step.sizeDelta, forward ? step.sizeDelta : oldSizeDelta,
                step.timer, {engine::Ease::Linear, step.IgnoreTimeScale},
                [rect](engine::Vector2 v) {
                    if (rect) rect->sizeDelta = v;
                },
                done);
            break;
        }
        case LeanType::eulerAngles: {
            const Vector3 from = transform().localEulerAngles();
            engine::Tween::Value(
                object, from, ClosestAngles(from, forward ? step.eulerAngles : oldEulerAngles), step.timer,
                settings,
                [self](Vector3 v) {
                    if (self) self->transform().SetLocalEulerAngles(v);
                },
                done);
            break;
        }
        case LeanType::color: {
            const Color* current = AnimatedColor(object);
            // With nothing to colour the tween still runs, so the step keeps its timing and its
            // loop.
            engine::Tween::Value(
                object, current ? *current : Color::Clear(), forward ? step.color : oldColor, step.timer,
                settings,
                [self](Color c) {
                    if (!self) return;
                    // The target is looked up on each update, so no pointer to a removed component
                    // is kept.
                    if (Color* target = AnimatedColor(self->gameObject())) *target = c;
                },
                done);
            break;
        }
        case LeanType::alpha: {
            const Color* current = AnimatedColor(object);
            engine::Tween::Value(
                object, current ? current->a : 0.0f, forward ? step.alpha : oldAlpha, step.timer, settings,
                [self](float a) {
                    if (!self) return;
                    // Writes the opacity alone and leaves the other channels, whereas a colour
                    // step writes all four.
                    if (Color* target = AnimatedColor(self->gameObject())) target->a = a;
                },
                done);
            break;
        }
        case LeanType::none:
            break;
    }
}

void ControlAnimation::AfterLeg(int index, LeanType kind, bool forward) {
    // The list is public to edits while a tween runs, so the step may no longer exist.
    if (static_cast<std::size_t>(index) >= controlType.size()) return;
    // LoopAnim is read only after a forward leg; a backward leg is always followed by a forward
    // one. With a timeOut of 1 and a timer of 2, a looping step waits 1 second, moves for 2, waits
    // 1 and moves back for 2. Clearing LoopAnim in mid-loop therefore ends the step at its target,
    // not at the starting look.
    if (forward && !controlType[static_cast<std::size_t>(index)].LoopAnim) return;
    StartCoroutine(Leg(index, kind, !forward));
}
