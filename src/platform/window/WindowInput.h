#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

union SDL_Event;

namespace engine {

// Turns the window's events into the engine's input, as a phone's screen and keys give it: the
// left mouse button is one finger, touches are fingers, the wheel pinches as two fingers would,
// Escape (and the back key) is the back key, back-quote passes through and F5 shakes the device
// for one frame. Fingers are fed only when they change, so that a driver feeding its own taps
// is left alone while the mouse rests.
class WindowInput {
public:
    // The device's acceleration, in g, for the frame a shake is asked for.
    static constexpr float kShake = 3;

    // Takes an event; positions are flipped to count from the lower left of a screen that high.
    void Handle(const SDL_Event& event, int screenWidth, int screenHeight);
    // Before a frame: what changed since the last one.
    void FeedFrame();

private:
    void FeedKeys();
    void FeedFingers();

    std::optional<Vector2> mouse_;             // where the left button is held
    std::map<std::int64_t, Vector2> touches_;  // by SDL's finger id
    std::map<std::int64_t, int> touchIds_;     // SDL's finger id -> the engine's
    int nextTouchId_ = 1;
    bool fingersChanged_ = false;

    // A pinch of the wheel: two fingers about `pinchCentre_`, `pinchSpread_` apart each side.
    bool pinching_ = false, pinchFed_ = false;
    Vector2 pinchCentre_{0, 0};
    float pinchSpread_ = 0, pinchPending_ = 0;
    int pinchIdleFrames_ = 0;

    std::set<KeyCode> keysDown_, keysUp_;
    bool shakeAsked_ = false, shaking_ = false;
};

}  // namespace engine
