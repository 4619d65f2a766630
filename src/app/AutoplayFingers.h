#pragma once
#include <optional>

#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
}

// The autoplay drivers' fingers on the screen, fed to engine::Input after each frame, so that
// the event system routes them as it routes a player's: one taps widgets (down in the next
// frame, lifted in the one after, when the event system clicks what lies under it), the other
// holds the steering wheel and moves on it. A finger presses only what it reaches: the widget
// must be what a finger at the centre of its drawn rectangle would press, so nothing lying over
// it (a panel, an offer window, the offers' input block) is tapped through.
class AutoplayFingers {
public:
    // The fingers of this run.
    static AutoplayFingers& Get();

    static bool Reaches(const engine::GameObject& widget);

    // Starts a tap on `widget` when it reaches it and no tap is under way; whether it did.
    bool Tap(const engine::GameObject& widget);
    // A tap has begun and its click has not happened yet.
    bool Tapping() const { return tap_ != TapStep::None; }

    // The holding finger goes down at `at` when it would press `widget` there, or moves to `at`
    // once down; whether it holds.
    bool Hold(const engine::GameObject& widget, engine::Vector2 at);
    void Lift() { held_.reset(); }
    // Both fingers off the screen, as a scene changes.
    void LiftAll();

    // Hands the fingers to engine::Input for the next frame.
    void Feed();

private:
    enum class TapStep { None, Down, Up };
    static constexpr int kTapFinger = 0;
    static constexpr int kHoldFinger = 7;

    TapStep tap_ = TapStep::None;
    engine::Vector2 tapAt_;
    std::optional<engine::Vector2> held_;
};
