#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widgets.h"

namespace engine {

// A window onto a widget's children: what they draw shows only inside the widget's shown
// rectangle shrunk by `inset` at each side, and fingers find them only there (a strip whose cells
// scroll in and out of sight). The widget's own graphics are not cut; windows inside windows cut
// to what they share.
class RectClip : public Component {
public:
    // In the units of the widget's offsets: x at the left and right, y at the bottom and top.
    Vector2 inset{0, 0};

    // Where the children show, in screen pixels from the lower left; none without a rectangle.
    std::optional<RectTransform::ScreenRect> ShownArea() const;
    // Where `object` shows, cut by every enabled clip above it; none when no clip is above it.
    static std::optional<RectTransform::ScreenRect> ClipOf(const GameObject& object);
    // `clip` cut to this clip's shown area, for the children of its object.
    std::optional<RectTransform::ScreenRect> Cut(const std::optional<RectTransform::ScreenRect>& clip) const;
};

}  // namespace engine
