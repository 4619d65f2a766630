#include "platform/gui/GUI.h"

#include <algorithm>

#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
struct GuiState {
    GUISkin skin;
    std::vector<GUI::Element> current, last;
    std::vector<std::string> clicks;

    GuiState() {
        FrameHooks::Add(FrameStage::GuiBegin, [this] { current.clear(); });
        FrameHooks::Add(FrameStage::GuiEnd, [this] {
            last = std::move(current);
            current.clear();
            clicks.clear();  // a click is for the next pass only: unclaimed, it is gone
        });
    }
};
GuiState& State() { return PerRun<GuiState>(); }

bool TakeClick(const std::string& text) {
    auto& clicks = State().clicks;
    auto it = std::find(clicks.begin(), clicks.end(), text);
    if (it == clicks.end()) return false;
    clicks.erase(it);
    return true;
}
}  // namespace

GUISkin& GUI::skin() { return State().skin; }

void GUI::Box(const Rect& r, const std::string& text) { Box(r, text, skin().box); }
void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    State().current.push_back({Kind::Box, r, text, style});
}

bool GUI::Button(const Rect& r, const std::string& text) { return Button(r, text, skin().button); }
bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    State().current.push_back({Kind::Button, r, text, style});
    return TakeClick(text);
}

void GUI::Label(const Rect& r, const std::string& text) { Label(r, text, skin().label); }
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    State().current.push_back({Kind::Label, r, text, style});
}

bool GUI::Toggle(const Rect& r, bool value, const std::string& text) {
    State().current.push_back({Kind::Toggle, r, text, skin().toggle});
    return TakeClick(text) ? !value : value;
}

const std::vector<GUI::Element>& GUI::LastPass() { return State().last; }

const GUI::Element* GUI::FindInLastPass(Kind kind, const std::string& text) {
    for (const auto& e : State().last)
        if (e.kind == kind && e.text == text) return &e;
    return nullptr;
}

void GUI::Click(const std::string& text) { State().clicks.push_back(text); }

}  // namespace engine
