#pragma once
#include <cstdint>
#include <functional>

#include "platform/anim/Ease.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

using TweenId = std::uint64_t;

struct TweenSettings {
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  // true: real frame time; false: game time (stands still at scale 0)
};

// The value-tweening facility: moves a value from a start to an end over a duration along an
// easing curve and hands each new value to `onUpdate`; `onComplete` runs once after the last
// update. Tweens belong to a game object: they can be cancelled per object and end silently
// when it is destroyed. They advance once a frame after Update, from the frame after they start;
// a duration of 0 or less ends at that first step.
class Tween {
public:
    Tween() = delete;

    static TweenId Value(GameObject& target, float from, float to, float duration, TweenSettings settings,
                         std::function<void(float)> onUpdate, std::function<void()> onComplete = {});
    static TweenId Value(GameObject& target, Vector2 from, Vector2 to, float duration, TweenSettings settings,
                         std::function<void(Vector2)> onUpdate, std::function<void()> onComplete = {});
    static TweenId Value(GameObject& target, Vector3 from, Vector3 to, float duration, TweenSettings settings,
                         std::function<void(Vector3)> onUpdate, std::function<void()> onComplete = {});
    static TweenId Value(GameObject& target, Color from, Color to, float duration, TweenSettings settings,
                         std::function<void(Color)> onUpdate, std::function<void()> onComplete = {});

    // Stops every tween of the object (or the one tween) without its completion.
    static void Cancel(const GameObject& target);
    static void Cancel(TweenId id);
    static bool IsTweening(const GameObject& target);

private:
    static TweenId Start(GameObject& target, float duration, TweenSettings settings,
                         std::function<void(float)> apply, std::function<void()> onComplete);
};

}  // namespace engine
