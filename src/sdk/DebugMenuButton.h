#pragma once
#include <functional>
#include <string>

#include "platform/gui/GUI.h"

namespace CustomCode {

// One button of a plugin's debug-menu page: where it stands, its caption and what a tap does
// (nothing when it has no action).
struct DebugMenuButton {
    engine::Rect rect;
    std::string text;
    std::function<void()> click;
};

}  // namespace CustomCode
