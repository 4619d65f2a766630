#pragma once
#include <optional>
#include <vector>

#include "platform/window/Painter.h"

namespace engine {

class GameObject;
class SpriteLibrary;

// Draws the UI of the loaded scenes as it stands: every active object with a rectangle, in the
// order a finger finds them (WidgetOrder), at their shown rectangles.
// Images with their sprite, colour and fill; texts; buttons, toggles and sliders in their state;
// canvas groups' alpha multiplies down the tree; a clip (RectClip) cuts what its children draw.
class CanvasPainter {
public:
    CanvasPainter(Painter& painter, SpriteLibrary& sprites) : painter_(painter), sprites_(sprites) {}
    void Paint();

    // How a text widget and a label are written in their shown rectangles.
    static TextLayout LayoutOf(const Text& text, const RectTransform& rect);
    static TextLayout LayoutOf(const UILabel& label, const Box& box);

private:
    void Visit(const GameObject& object, float alpha, const std::optional<Box>& clip);
    void PaintWidgets(const GameObject& object, const RectTransform& rect, float alpha);

    Painter& painter_;
    SpriteLibrary& sprites_;
    std::vector<GameObject*> roots_;  // reused from frame to frame
};

}  // namespace engine
