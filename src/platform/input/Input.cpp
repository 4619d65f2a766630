#include "platform/input/Input.h"

#include <set>

#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
// Keys fed between frames take effect when the next frame's input is read.
struct InputState {
    std::set<KeyCode> held, down, up;
    std::set<KeyCode> pressNext, holdNext, releaseNext;
    std::set<KeyCode> releaseAfter;  // pressed keys come up one frame later

    InputState() {
        FrameHooks::Add(FrameStage::Input, [this] { NextFrame(); });
    }
    void NextFrame() {
        down.clear();
        up.clear();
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

}  // namespace engine
