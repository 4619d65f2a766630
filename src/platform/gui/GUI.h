#pragma once
#include <string>
#include <vector>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
    std::string name;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string normalBackground;
    std::string hoverBackground;
    bool wordWrap = false;
};

struct GUISkin {
    GUIStyle box{"box", 0, TextAnchor::UpperCenter, "box", "box"};
    GUIStyle button{"button", 0, TextAnchor::MiddleCenter, "button", "button hover"};
    GUIStyle label{"label", 0, TextAnchor::UpperLeft, "", ""};
    GUIStyle toggle{"toggle", 0, TextAnchor::MiddleLeft, "toggle", "toggle hover"};
};

// The immediate-mode GUI used by debug menus and the console. Each pass is recorded; a button
// clicked (by the runner or a test, by its text) answers true in the next pass, when that pass
// draws it; a click no button of that pass takes is dropped.
class GUI {
public:
    enum class Kind { Box, Button, Label, Toggle };
    struct Element {
        Kind kind;
        Rect rect;
        std::string text;
        GUIStyle style;
    };

    static GUISkin& skin();
    static void Box(const Rect& r, const std::string& text);
    static void Box(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Button(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text, const GUIStyle& style);
    static void Label(const Rect& r, const std::string& text);
    static void Label(const Rect& r, const std::string& text, const GUIStyle& style);
    static bool Toggle(const Rect& r, bool value, const std::string& text);

    // What the last finished pass drew.
    static const std::vector<Element>& LastPass();
    static const Element* FindInLastPass(Kind kind, const std::string& text);
    static void Click(const std::string& text);
};

}  // namespace engine
