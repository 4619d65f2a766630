/*
 * Keeps the run's tweens in one list and advances them from a frame hook. The Value overloads wrap
 * their range and callback into a function of the eased factor, and Start queues it; Tick then
 * turns elapsed time into progress, eases it and calls that function. Cancelling only marks a
 * tween as over, and Tick alone removes entries, after its pass, so callbacks can start or cancel
 * tweens while the list is being walked.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

struct Running {
    TweenId id = 0;
    Ref<GameObject> target;
    float duration = 0;
    TweenSettings settings;
    std::function<void(float)> apply;  // takes the eased factor
    std::function<void()> onComplete;
    int startFrame = 0;
    float elapsed = 0;
    bool over = false;  // completed or cancelled
};

struct TweenState {
    std::vector<std::unique_ptr<Running>> tweens;
    TweenId lastId = 0;

    // The hook holds `this`, so the state must stay at its address for as long as the hook can
    // run.
    TweenState() {
        FrameHooks::Add(FrameStage::AfterUpdate, [this] { Tick(); });
    }

    void Tick() {
        // Callbacks may start or cancel tweens: new ones wait for the next frame.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Stays valid when a callback's new tween makes the vector grow: only the owning
            // pointers move, not the objects.
            Running* tween = tweens[i].get();
            // A tween started earlier in this frame would otherwise be charged time from before it
            // existed.
            if (tween->over || tween->startFrame == Time::frameCount()) continue;
            // The object is gone: the tween ends with neither an update nor a completion.
            if (!tween->target) {
                tween->over = true;
                continue;
            }
            tween->elapsed += tween->settings.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
            // The tolerance ends a tween whose summed frame times fall just short through
            // rounding. A duration of 0 or less counts as done here, which also keeps it out of
            // the division below.
            const bool done = tween->duration <= 0 || tween->elapsed >= tween->duration - 1e-6f;
            const float t = done ? 1.0f : tween->elapsed / tween->duration;
            tween->apply(Easing::Evaluate(tween->settings.ease, t));
            // The update callback may have cancelled this very tween, and then the completion must
            // not run.
            if (!done || tween->over) continue;
            // Set before the completion runs, so IsTweening called from there no longer counts
            // this tween.
            tween->over = true;
            if (tween->onComplete) {
                auto complete = std::move(tween->onComplete);
                complete();
            }
        }
        std::erase_if(tweens, [](const std::unique_ptr<Running>& r) { return r->over; });
    }
};

TweenState& State() { return PerRun<TweenState>(); }

template <class T>
std::function<void(float)> Blend(T from, T to, std::function<void(T)> onUpdate) {
    return [from, to, onUpdate = std::move(onUpdate)](float f) { onUpdate(from + (to - from) * f); };
}

}  // namespace

// Applies nothing yet: the start value is not sent to the callback, and the first update comes
// from a later Tick. Ids count up from 1 within a run, so 0 never names a tween.
TweenId Tween::Start(GameObject& target, float duration, TweenSettings settings,
                     std::function<void(float)> apply, std::function<void()> onComplete) {
    auto& state = State();
    auto tween = std::make_unique<Running>();
    tween->id = ++state.lastId;
    tween->target = &target;
    tween->duration = duration;
    tween->settings = settings;
    tween->apply = std::move(apply);
    tween->onComplete = std::move(onComplete);
    tween->startFrame = Time::frameCount();
    state.tweens.push_back(std::move(tween));
    return state.lastId;
}

TweenId Tween::Value(GameObject& target, float from, float to, float duration, TweenSettings settings,
                     std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    return Start(target, duration, settings, Blend(from, to, std::move(onUpdate)), std::move(onComplete));
}

TweenId Tween::Value(GameObject& target, Vector2 from, Vector2 to, float duration, TweenSettings settings,
                     std::function<void(Vector2)> onUpdate, std::function<void()> onComplete) {
    return Start(target, duration, settings, Blend(from, to, std::move(onUpdate)), std::move(onComplete));
}

TweenId Tween::Value(GameObject& target, Vector3 from, Vector3 to, float duration, TweenSettings settings,
                     std::function<void(Vector3)> onUpdate, std::function<void()> onComplete) {
    return Start(target, duration, settings, Blend(from, to, std::move(onUpdate)), std::move(onComplete));
}

TweenId Tween::Value(GameObject& target, Color from, Color to, float duration, TweenSettings settings,
                     std::function<void(Color)> onUpdate, std::function<void()> onComplete) {
    auto apply = [from, to, onUpdate = std::move(onUpdate)](float f) {
        onUpdate({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                  from.a + (to.a - from.a) * f});
    };
    return Start(target, duration, settings, std::move(apply), std::move(onComplete));
}

// Matches by object id and leaves the entries in the list until the next Tick drops them.
void Tween::Cancel(const GameObject& target) {
    for (auto& tween : State().tweens)
        if (tween->target.Id() == target.Id()) tween->over = true;
}

// An id that has finished or was never given out matches nothing and has no effect.
void Tween::Cancel(TweenId id) {
    for (auto& tween : State().tweens)
        if (tween->id == id) tween->over = true;
}

bool Tween::IsTweening(const GameObject& target) {
    const auto& tweens = State().tweens;
    return std::any_of(tweens.begin(), tweens.end(), [&](const std::unique_ptr<Running>& t) {
        return !t->over && t->target.Id() == target.Id();
    });
}

}  // namespace engine
