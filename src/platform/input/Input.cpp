/*
 * Buffers fed keys, fingers and acceleration, and turns them into per-frame state when the input
 * stage runs. The feeding calls write the "next" members, NextFrame carries those over into the
 * current ones, and the queries read the current ones, so answers hold steady from one run of the
 * stage to the next. Building the state also hooks NextFrame into that stage.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
// Keys fed between frames take effect when the next frame's input is read.
struct InputState {
    std::set<KeyCode> held, down, up;
    std::set<KeyCode> pressNext, holdNext, releaseNext;
    std::set<KeyCode> releaseAfter;  // pressed keys come up one frame later
    std::vector<Touch> touches;
    std::vector<Touch> fingersNext;
    Vector3 acceleration{0, 0, -1}, accelerationNext{0, 0, -1};

    InputState() {
        // The hook keeps this object's address, so the state must not move while the hook can run.
        FrameHooks::Add(FrameStage::Input, [this] { NextFrame(); });
    }
    void NextFrame() {
        down.clear();
        up.clear();
        // Releases go before presses: a key tapped in two successive frames comes up and goes down
        // again in the second, with both up and down reported. Pressing first would find it still
        // held and record no new down.
        for (KeyCode k : releaseAfter) Release(k);
        releaseAfter.clear();
        for (KeyCode k : releaseNext) Release(k);
        for (KeyCode k : holdNext) Press(k);
        for (KeyCode k : pressNext) {
            Press(k);
            releaseAfter.insert(k);
        }
        pressNext.clear();
        holdNext.clear();
        releaseNext.clear();
        acceleration = accelerationNext;
        UpdateTouches();
    }
    void UpdateTouches() {
        std::vector<Touch> next;
        // Fingers lifted since the last frame are reported as ended once.
        for (const Touch& t : touches) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
            const bool kept = std::any_of(fingersNext.begin(), fingersNext.end(),
                                          [&](const Touch& f) { return f.fingerId == t.fingerId; });
            if (!kept) next.push_back({t.fingerId, t.position, TouchPhase::Ended});
        }
        // The fed phase is ignored and the list is not cleared: finger 1 at (5,5), then fed at
        // (5,8), is Moved, and with nothing more fed it is Stationary in the frame after.
        for (const Touch& f : fingersNext) {
            auto old = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
                // An ended entry does not match, so an id fed again right after its end begins
                // anew.
                return t.fingerId == f.fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            });
            TouchPhase phase = TouchPhase::Began;
            if (old != touches.end())
                phase = old->position.x == f.position.x && old->position.y == f.position.y ? TouchPhase::Stationary
                                                                                            : TouchPhase::Moved;
            next.push_back({f.fingerId, f.position, phase});
        }
        touches = std::move(next);
    }
    void Press(KeyCode k) {
        if (held.insert(k).second) down.insert(k);
    }
    void Release(KeyCode k) {
        if (held.erase(k)) up.insert(k);
    }
};
InputState& State() { return PerRun<InputState>(); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().down.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return State().held.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return State().up.count(key) > 0; }
void Input::PressKey(KeyCode key) { State().pressNext.insert(key); }
void Input::HoldKey(KeyCode key) { State().holdNext.insert(key); }
void Input::ReleaseKey(KeyCode key) { State().releaseNext.insert(key); }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    // Out of range answers finger 0 with phase Began, which looks like a real touch: check the
    // index against touchCount first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return State().touches; }
void Input::SetFingers(const std::vector<Touch>& fingers) { State().fingersNext = fingers; }
Vector3 Input::acceleration() { return State().acceleration; }
void Input::SetAcceleration(const Vector3& a) { State().accelerationNext = a; }

}  // namespace engine
