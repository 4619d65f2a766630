/*
 * Works out the screen area in which a widget may show. ClipOf starts with no limit and climbs
 * from the object's parent to the root, and each clip it meets narrows the area through Cut. A
 * clip on the object itself is left out, since it applies to children.
 */
#include "platform/ui/RectClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

std::optional<RectTransform::ScreenRect> RectClip::ShownArea() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const RectTransform::ScreenRect shown = rect->ShownRectangle();
    const Vector2 by = inset * rect->UnitScale();
    return RectTransform::ScreenRect{shown.min + by, shown.max - by};
}

std::optional<RectTransform::ScreenRect> RectClip::Cut(
    const std::optional<RectTransform::ScreenRect>& clip) const {
    if (!enabled()) return clip;
    const auto area = ShownArea();
    if (!area || !clip) return area ? area : clip;
    // The overlap takes the larger min and the smaller max: x ranges 0..100 and 60..200 leave
    // 60..100.
    return RectTransform::ScreenRect{
        {std::max(clip->min.x, area->min.x), std::max(clip->min.y, area->min.y)},
        {std::min(clip->max.x, area->max.x), std::min(clip->max.y, area->max.y)}};
}

std::optional<RectTransform::ScreenRect> RectClip::ClipOf(const GameObject& object) {
    std::optional<RectTransform::ScreenRect> clip;
    for (const Transform* above = object.transform().parent(); above; above = above->parent())
        if (const auto* outer = above->gameObject().GetComponent<RectClip>()) clip = outer->Cut(clip);
    return clip;
}

}  // namespace engine
