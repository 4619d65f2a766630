/*
 * Taps and holds only record what the fingers should do; Feed, run after each frame, turns that
 * into the whole touch list for the next frame and moves the tap on a step.
 */
#include "app/AutoplayFingers.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"

namespace {

std::optional<engine::Vector2> CentreOf(const engine::GameObject& widget) {
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ShownRectangle().center();
}

}  // namespace

AutoplayFingers& AutoplayFingers::Get() { return engine::PerRun<AutoplayFingers>(); }

bool AutoplayFingers::Reaches(const engine::GameObject& widget) {
    const std::optional<engine::Vector2> centre = CentreOf(widget);
    return centre && engine::EventSystem::ReceiverAt(*centre) == &widget;
}

bool AutoplayFingers::Tap(const engine::GameObject& widget) {
    if (Tapping() || !Reaches(widget)) return false;
    tap_ = TapStep::Down;
    tapAt_ = *CentreOf(widget);
    return true;
}

bool AutoplayFingers::Hold(const engine::GameObject& widget, engine::Vector2 at) {
    // Only the landing is checked: once down, the finger may slide off the widget and still holds.
    if (!held_ && engine::EventSystem::ReceiverAt(at) != &widget) return false;
    held_ = at;
    return true;
}

void AutoplayFingers::LiftAll() {
    tap_ = TapStep::None;
    held_.reset();
}

void AutoplayFingers::Feed() {
    std::vector<engine::Touch> fingers;
    if (tap_ == TapStep::Down) fingers.push_back({kTapFinger, tapAt_});
    if (held_) fingers.push_back({kHoldFinger, *held_});
    engine::Input::SetFingers(fingers);
    // Up sends no tap touch, which lifts the finger; the Feed after that ends the tap, so a new
    // one can start two Feeds after the last began.
    tap_ = tap_ == TapStep::Down ? TapStep::Up : TapStep::None;
}
