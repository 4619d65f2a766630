/*
 * Collects SDL events between frames and hands them to Input once a frame. Handle only records
 * what happened, in members that FeedFrame then reads: keys go first, then the acceleration, then
 * the fingers. Mouse, touches and wheel pinch are merged into one finger list, which is rebuilt
 * only when fingersChanged_ is set. Code that changes a finger's state must therefore set that
 * flag, or Input keeps the old list.
 */
#include "platform/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

namespace {

// The two fingers of a wheel pinch start this far from its centre and move this far a notch;
// they lift once the wheel has rested for a few frames.
constexpr float kPinchStart = 80;
constexpr float kPinchStep = 20;
constexpr int kPinchRestFrames = 3;
// Touches are numbered from 1, so 0 is left for the mouse.
constexpr int kMouseFinger = 0;
constexpr int kPinchFingers[2] = {100, 101};
const Vector3 kAtRest{0, 0, -1};

// Handle drops a key that gives nullopt here. F5 has no case because Handle takes it before
// asking.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, int screenWidth, int screenHeight) {
    const float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events, marked SDL_TOUCH_MOUSEID. Taking them here
            // would turn one touch into two fingers.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                mouse_ =
                    Vector2{static_cast<float>(event.button.x), height - static_cast<float>(event.button.y)};
            else
                mouse_.reset();
            fingersChanged_ = true;
            break;
        case SDL_MOUSEMOTION:
            // mouse_ is empty while the button is up, so hovering moves no finger.
            if (!mouse_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = Vector2{static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)};
            fingersChanged_ = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // Each press gets a new engine id, which motion keeps, so a later press is a new
            // finger even if SDL uses its own id again.
            if (event.type == SDL_FINGERDOWN) touchIds_[event.tfinger.fingerId] = nextTouchId_++;
            // SDL gives touches as fractions of the window, counted from the top: (0.5, 0.25) in
            // 800 x 600 becomes (400, 450).
            touches_[event.tfinger.fingerId] = {event.tfinger.x * width, (1 - event.tfinger.y) * height};
            fingersChanged_ = true;
            break;
        case SDL_FINGERUP:
            touches_.erase(event.tfinger.fingerId);
            touchIds_.erase(event.tfinger.fingerId);
            fingersChanged_ = true;
            break;
        case SDL_MOUSEWHEEL: {
            // The centre is taken at the first notch and stays there until the pinch ends, even if
            // the mouse moves on.
            if (!pinching_) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                pinching_ = true;
                pinchCentre_ = {static_cast<float>(x), height - static_cast<float>(y)};
                pinchSpread_ = kPinchStart;
                fingersChanged_ = true;
            }
            // Notches add up until FeedFrame uses them: two in one frame widen each side by 40,
            // and a negative y narrows it.
            pinchPending_ += kPinchStep * static_cast<float>(event.wheel.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F5) {
                // Or-ing keeps the request when F5 goes down and up before the next frame.
                shakeAsked_ |= event.type == SDL_KEYDOWN;
                break;
            }
            if (const auto key = KeyOf(event.key.keysym.sym))
                (event.type == SDL_KEYDOWN ? keysDown_ : keysUp_).insert(*key);
            break;
        }
        default:
            break;
    }
}

void WindowInput::FeedFrame() {
    FeedKeys();
    // The frame after a shake puts the rest value back once. After that the acceleration is left
    // alone until the next F5.
    if (shakeAsked_ || shaking_) Input::SetAcceleration(shakeAsked_ ? Vector3{0, 0, -kShake} : kAtRest);
    shaking_ = std::exchange(shakeAsked_, false);
    // The fingers of a pinch go down where it starts and move from the next frame on.
    if (pinching_ && pinchFed_) {
        if (pinchPending_ != 0) {
            // The floor keeps the two fingers from meeting or changing sides: five notches back
            // from 80 would give -20, and become 4.
            pinchSpread_ = std::max(4.0f, pinchSpread_ + pinchPending_);
            pinchPending_ = 0;
            pinchIdleFrames_ = 0;
            fingersChanged_ = true;
        } else if (++pinchIdleFrames_ > kPinchRestFrames) {
            // Reached on the fourth frame in a row without a notch. Feeding the list without the
            // pair is what lifts them.
            pinching_ = pinchFed_ = false;
            fingersChanged_ = true;
        }
    }
    if (fingersChanged_) FeedFingers();
    fingersChanged_ = false;
}

void WindowInput::FeedKeys() {
    // A key that went down and up between two frames counts as one press.
    for (const KeyCode key : keysDown_) keysUp_.count(key) ? Input::PressKey(key) : Input::HoldKey(key);
    // Only keys that did not also go down since the last frame are released here; the loop above
    // has dealt with the others.
    for (const KeyCode key : keysUp_)
        if (!keysDown_.count(key)) Input::ReleaseKey(key);
    keysDown_.clear();
    keysUp_.clear();
}

// Builds a full snapshot of the fingers now down, each given as Began whether new or held. A
// lifted finger is simply absent, and the list is empty once the last one lifts.
void WindowInput::FeedFingers() {
    std::vector<Touch> fingers;
    if (mouse_) fingers.push_back({kMouseFinger, *mouse_, TouchPhase::Began});
    for (const auto& [id, position] : touches_)
        fingers.push_back({touchIds_[id], position, TouchPhase::Began});
    if (pinching_)
        for (int side = 0; side < 2; ++side)
            fingers.push_back({kPinchFingers[side],
                               {pinchCentre_.x + (side ? pinchSpread_ : -pinchSpread_), pinchCentre_.y},
                               TouchPhase::Began});
    // FeedFrame waits for this before it moves the pinch, so the starting spread is fed at least
    // once.
    pinchFed_ = pinching_;
    Input::SetFingers(fingers);
}

}  // namespace engine
