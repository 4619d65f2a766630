#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct GUIStyle {
    std::string name;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string normalBackground;
    std::string hoverBackground;
    bool wordWrap = false;
    FontStyle fontStyle = FontStyle::Normal;
    Color textColor = Color::White();
};

struct GUISkin {
    GUIStyle box{"box", 0, TextAnchor::UpperCenter, "box", "box"};
    GUIStyle button{"button", 0, TextAnchor::MiddleCenter, "button", "button hover"};
    GUIStyle label{"label", 0, TextAnchor::UpperLeft, "", ""};
    GUIStyle toggle{"toggle", 0, TextAnchor::MiddleLeft, "toggle", "toggle hover"};
    GUIStyle window{"window", 0, TextAnchor::UpperCenter, "window", "window"};
};

// A control's text, with an optional image beside it and a tooltip.
struct GUIContent {
    std::string text;
    std::shared_ptr<const Texture2D> image;
    std::string tooltip;
};

// The immediate-mode GUI used by debug menus and the console. Each pass is recorded; a button
// clicked (by a finger, or by a test by its text) answers true in the next pass, when that pass
// draws it; a click no button of that pass takes is dropped. Controls drawn inside a window or
// a scroll view are recorded at their place on the screen.
class GUI {
public:
    enum class Kind { Box, Button, Label, Toggle, Window, ScrollView };
    struct Element {
        Kind kind;
        Rect rect;
        std::string text;
        GUIStyle style;
        Color color = Color::White();
        std::string image;  // the name of the content's image, if it has one
        std::string tooltip;
        int depth = 0;     // the GUI depth it was drawn at: lower draws on top
        int windowId = 0;  // a window's id
        Rect dragArea;     // where a finger drags a window, on the screen; empty: it cannot be dragged
    };

    static GUISkin& skin();
    // The tint of the controls drawn from now on in this pass; each pass starts white.
    static Color color();
    static void SetColor(Color color);
    // The depth of the controls drawn from now on in this pass; each pass starts at 0.
    static int depth();
    static void SetDepth(int depth);

    static void Box(const Rect& r, const std::string& text);
    static void Box(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& r, const GUIContent& content, const GUIStyle& style);
    static void Label(const Rect& r, const std::string& text);
    static void Label(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Toggle(const Rect& r, bool value, const std::string& text);
    static bool Toggle(const Rect& r, bool value, const GUIContent& content, const GUIStyle& style);

    // A window: `content` draws its controls relative to the window. Answers the window's rect,
    // moved by a drag when `content` offered a drag area (DragWindow) and one was made.
    static Rect Window(int id, const Rect& r, const std::function<void(int)>& content, const std::string& title);
    // Inside a window's content: the window can be dragged by `area`.
    static void DragWindow(const Rect& area);
    // Controls between these two are drawn inside `position`, shifted by the scroll; answers the
    // scroll (nothing scrolls it here, so it stays as given).
    static Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& view);
    static void EndScrollView();

    // What the last finished pass drew.
    static const std::vector<Element>& LastPass();
    static const Element* FindInLastPass(Kind kind, const std::string& text);
    static void Click(const std::string& text);
    // Drags a window by `delta` in the next pass that draws it with a drag area.
    static void Drag(int windowId, Vector2 delta);

    // Fingers (the mouse is finger 0), at points in GUI coordinates (pixels from the upper left),
    // on what the last pass drew. FingerDown answers whether the GUI takes the finger: it went
    // down on a button, a toggle or a window, which the GUI draws over every widget (boxes and
    // labels let it through). One finger at a time works the controls: a press released on the
    // button or toggle it began on clicks it for the next pass, and a press on a window's drag
    // area moves the window with the finger.
    static bool FingerDown(int fingerId, Vector2 point);
    // Whether a finger going down at `point` would be taken.
    static bool Covers(Vector2 point);
    static void FingerMove(int fingerId, Vector2 point);
    static void FingerUp(int fingerId, Vector2 point);
};

}  // namespace engine
