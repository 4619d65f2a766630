#include "platform/gui/GUI.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
struct GuiState {
    GUISkin skin;
    std::vector<GUI::Element> current, last;
    std::vector<std::string> clicks;
    Color color = Color::White();
    int depth = 0;
    // Where the controls of the window or scroll view being drawn start on the screen.
    std::vector<Vector2> origins;
    std::map<int, Vector2> drags;
    bool dragAreaOffered = false;

    GuiState() {
        FrameHooks::Add(FrameStage::GuiBegin, [this] {
            current.clear();
            color = Color::White();
            depth = 0;
            origins.clear();
        });
        FrameHooks::Add(FrameStage::GuiEnd, [this] {
            last = std::move(current);
            current.clear();
            clicks.clear();  // a click is for the next pass only: unclaimed, it is gone
            drags.clear();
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

Rect OnScreen(Rect r) {
    const auto& origins = State().origins;
    if (!origins.empty()) {
        r.x += origins.back().x;
        r.y += origins.back().y;
    }
    return r;
}

void Record(GUI::Kind kind, const Rect& r, const GUIContent& content, const GUIStyle& style) {
    auto& s = State();
    s.current.push_back({kind, OnScreen(r), content.text, style, s.color,
                         content.image ? content.image->name : "", content.tooltip, s.depth});
}
}  // namespace

GUISkin& GUI::skin() { return State().skin; }
Color GUI::color() { return State().color; }
void GUI::SetColor(Color color) { State().color = color; }
int GUI::depth() { return State().depth; }
void GUI::SetDepth(int depth) { State().depth = depth; }

void GUI::Box(const Rect& r, const std::string& text) { Box(r, text, skin().box); }
void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(Kind::Box, r, {text, nullptr, ""}, style);
}

bool GUI::Button(const Rect& r, const std::string& text) { return Button(r, text, skin().button); }
bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    return Button(r, GUIContent{text, nullptr, ""}, style);
}
bool GUI::Button(const Rect& r, const GUIContent& content, const GUIStyle& style) {
    Record(Kind::Button, r, content, style);
    return TakeClick(content.text);
}

void GUI::Label(const Rect& r, const std::string& text) { Label(r, text, skin().label); }
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(Kind::Label, r, {text, nullptr, ""}, style);
}

bool GUI::Toggle(const Rect& r, bool value, const std::string& text) {
    return Toggle(r, value, GUIContent{text, nullptr, ""}, skin().toggle);
}
bool GUI::Toggle(const Rect& r, bool value, const GUIContent& content, const GUIStyle& style) {
    Record(Kind::Toggle, r, content, style);
    return TakeClick(content.text) ? !value : value;
}

Rect GUI::Window(int id, const Rect& r, const std::function<void(int)>& content, const std::string& title) {
    auto& s = State();
    Record(Kind::Window, r, {title, nullptr, ""}, skin().window);
    const Rect onScreen = OnScreen(r);
    s.origins.push_back({onScreen.x, onScreen.y});
    const bool outerOffered = std::exchange(s.dragAreaOffered, false);
    if (content) content(id);
    const bool offered = std::exchange(s.dragAreaOffered, outerOffered);
    s.origins.pop_back();
    Rect moved = r;
    if (auto drag = s.drags.find(id); offered && drag != s.drags.end()) {
        moved.x += drag->second.x;
        moved.y += drag->second.y;
        s.drags.erase(drag);
    }
    return moved;
}

void GUI::DragWindow(const Rect&) { State().dragAreaOffered = true; }

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scroll, const Rect&) {
    auto& s = State();
    Record(Kind::ScrollView, position, {}, skin().box);
    const Rect onScreen = OnScreen(position);
    s.origins.push_back({onScreen.x - scroll.x, onScreen.y - scroll.y});
    return scroll;
}

void GUI::EndScrollView() {
    auto& origins = State().origins;
    if (!origins.empty()) origins.pop_back();
}

const std::vector<GUI::Element>& GUI::LastPass() { return State().last; }

const GUI::Element* GUI::FindInLastPass(Kind kind, const std::string& text) {
    for (const auto& e : State().last)
        if (e.kind == kind && e.text == text) return &e;
    return nullptr;
}

void GUI::Click(const std::string& text) { State().clicks.push_back(text); }

void GUI::Drag(int windowId, Vector2 delta) { State().drags[windowId] = delta; }

}  // namespace engine
