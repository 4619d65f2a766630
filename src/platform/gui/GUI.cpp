/*
 * Records the controls drawn in a GUI pass and tells each button or toggle whether it was clicked.
 * Input is tested against the last finished pass, because a control exists only as the element it
 * recorded. Clicks and drags are stored and claimed when the matching control is drawn in the next
 * pass; the GuiEnd hook then drops what is left and makes the current elements the last ones.
 * Windows and scroll views push an origin that shifts the controls inside them.
 */
#include "platform/gui/GUI.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
// The finger that works the GUI's controls, from the press to the lift.
struct GuiFinger {
    int fingerId = 0;
    GUI::Kind kind = GUI::Kind::Button;
    Rect rect;         // the control pressed, on the screen
    std::string text;  // its text
    int windowId = 0;  // the window dragged, when it went down on a drag area
    bool dragsWindow = false;
    Vector2 last;
};

// A finger's click must match both place and text, so it is lost if the control moves or changes
// its text before the next pass.
struct ControlClick {
    Rect rect;
    std::string text;
};

struct GuiState {
    GUISkin skin;
    // GuiEnd replaces last, so pointers to its elements, as ControlAt and FindInLastPass return,
    // hold only until then.
    std::vector<GUI::Element> current, last;
    std::vector<std::string> clicks;
    std::vector<ControlClick> fingerClicks;
    Color color = Color::White();
    int depth = 0;
    // Where the controls of the window or scroll view being drawn start on the screen.
    std::vector<Vector2> origins;
    std::map<int, Vector2> drags;
    // The drag area the window being drawn offers, relative to it.
    std::optional<Rect> dragArea;
    std::optional<GuiFinger> finger;

    GuiState() {
        // Clearing origins here keeps a scroll view left open in one pass from shifting the next.
        // The skin is kept between passes.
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
            fingerClicks.clear();
            drags.clear();
        });
    }
};
GuiState& State() { return PerRun<GuiState>(); }

// A click for the control drawn now at `onScreen` with `text`: by a finger on that very
// control, or by its text.
bool TakeClick(const Rect& onScreen, const std::string& text) {
    // Each call uses up one click. With two buttons named OK, one click by text goes to the one
    // drawn first, while a finger's click goes to the one it pressed.
    auto& s = State();
    auto byFinger = std::find_if(s.fingerClicks.begin(), s.fingerClicks.end(),
                                 [&](const ControlClick& c) { return c.rect == onScreen && c.text == text; });
    if (byFinger != s.fingerClicks.end()) {
        s.fingerClicks.erase(byFinger);
        return true;
    }
    auto byText = std::find(s.clicks.begin(), s.clicks.end(), text);
    if (byText == s.clicks.end()) return false;
    s.clicks.erase(byText);
    return true;
}

Rect OnScreen(Rect r) {
    // Origins are already screen positions, so only the innermost is added. In a window at (100,
    // 50), a scroll view at (10, 20) lies at (110, 70); scrolled by (0, 30) it pushes (110, 40),
    // and a button at (0, 40) lands at (110, 80).
    const auto& origins = State().origins;
    if (!origins.empty()) {
        r.x += origins.back().x;
        r.y += origins.back().y;
    }
    return r;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                bottom = std::min(a.y + a.height, b.y + b.height);
    // Rects {0, 0, 100, 100} and {80, -10, 50, 30} give {80, 0, 20, 20}; ones that merely touch
    // give an empty Rect.
    return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

// Records a control; answers its place on the screen.
Rect Record(GUI::Kind kind, const Rect& r, const GUIContent& content, const GUIStyle& style) {
    auto& s = State();
    const Rect onScreen = OnScreen(r);
    GUI::Element& e = s.current.emplace_back();
    e.kind = kind;
    e.rect = onScreen;
    e.text = content.text;
    e.style = style;
    e.color = s.color;
    e.image = content.image ? content.image->name : "";
    e.tooltip = content.tooltip;
    e.depth = s.depth;
    return onScreen;
}

// The button, toggle or window of the last pass on top at `point`: the lowest depth, and of
// those the one drawn last.
const GUI::Element* ControlAt(Vector2 point) {
    const GUI::Element* top = nullptr;
    for (const auto& e : State().last) {
        const bool takesFingers =
            e.kind == GUI::Kind::Button || e.kind == GUI::Kind::Toggle || e.kind == GUI::Kind::Window;
        // The <= lets a later element win at equal depth, so a button inside a window, recorded
        // after it, is found before the window.
        if (takesFingers && e.rect.Contains(point) && (!top || e.depth <= top->depth)) top = &e;
    }
    return top;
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
    return TakeClick(Record(Kind::Button, r, content, style), content.text);
}

void GUI::Label(const Rect& r, const std::string& text) { Label(r, text, skin().label); }
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    Record(Kind::Label, r, {text, nullptr, ""}, style);
}

bool GUI::Toggle(const Rect& r, bool value, const std::string& text) {
    return Toggle(r, value, GUIContent{text, nullptr, ""}, skin().toggle);
}
// The toggle keeps no state: the caller must store the answer and pass it in next time.
bool GUI::Toggle(const Rect& r, bool value, const GUIContent& content, const GUIStyle& style) {
    return TakeClick(Record(Kind::Toggle, r, content, style), content.text) ? !value : value;
}

Rect GUI::Window(int id, const Rect& r, const std::function<void(int)>& content, const std::string& title) {
    auto& s = State();
    const Rect onScreen = Record(Kind::Window, r, {title, nullptr, ""}, skin().window);
    // An index, not a reference, since the content records more elements and may make the vector
    // move them.
    const std::size_t recorded = s.current.size() - 1;
    s.current[recorded].windowId = id;
    s.origins.push_back({onScreen.x, onScreen.y});
    // Set aside so that a window drawn inside another does not overwrite the outer one's drag
    // area.
    const std::optional<Rect> outerArea = std::exchange(s.dragArea, std::nullopt);
    if (content) content(id);
    const std::optional<Rect> area = std::exchange(s.dragArea, outerArea);
    s.origins.pop_back();
    if (!area) return r;
    s.current[recorded].dragArea =
        Intersection(onScreen, {onScreen.x + area->x, onScreen.y + area->y, area->width, area->height});
    Rect moved = r;
    // The window was already recorded at its old place, so the move shows only when the caller
    // passes the returned rect next time. A window that offers no drag area has returned unmoved
    // above.
    if (auto drag = s.drags.find(id); drag != s.drags.end()) {
        moved.x += drag->second.x;
        moved.y += drag->second.y;
        s.drags.erase(drag);
    }
    return moved;
}

void GUI::DragWindow(const Rect& area) { State().dragArea = area; }

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scroll, const Rect&) {
    auto& s = State();
    const Rect onScreen = Record(Kind::ScrollView, position, {}, skin().box);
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

bool GUI::FingerDown(int fingerId, Vector2 point) {
    auto& s = State();
    const Element* control = ControlAt(point);
    if (!control) return false;
    if (s.finger) return true;  // another finger works the GUI: this one only lands on it
    // The control's data is copied, because its element may be replaced by further passes before
    // the finger lifts.
    GuiFinger finger{fingerId, control->kind, control->rect, control->text, control->windowId, false, point};
    // A window without a drag area has zero width here, so pressing it holds the finger but drags
    // nothing.
    finger.dragsWindow =
        control->kind == Kind::Window && control->dragArea.width > 0 && control->dragArea.Contains(point);
    s.finger = finger;
    return true;
}

bool GUI::Covers(Vector2 point) { return ControlAt(point) != nullptr; }

void GUI::FingerMove(int fingerId, Vector2 point) {
    auto& s = State();
    if (!s.finger || s.finger->fingerId != fingerId) return;
    // Moves between two passes add up: from (10, 10) to (14, 10) to (20, 13) gives (10, 3).
    // GUI::Drag replaces the stored amount instead.
    if (s.finger->dragsWindow) s.drags[s.finger->windowId] += point - s.finger->last;
    s.finger->last = point;
}

void GUI::FingerUp(int fingerId, Vector2 point) {
    auto& s = State();
    if (!s.finger || s.finger->fingerId != fingerId) return;
    const GuiFinger finger = *std::exchange(s.finger, std::nullopt);
    // Lifting outside the pressed control cancels the click, though the finger is released either
    // way. Windows take the finger but yield no click.
    if (finger.kind != Kind::Window && finger.rect.Contains(point))
        s.fingerClicks.push_back({finger.rect, finger.text});
}

}  // namespace engine
