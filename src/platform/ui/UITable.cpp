/*
 * Stacks the active child rectangles downwards by setting their anchored y, leaving x alone.
 */
#include "platform/ui/UITable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace engine {

void UITable::Reposition() {
    ++repositions_;
    float top = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        // Puts the top edge at `top`: height 40 and pivot 0.5 give y -20, and with padding 10 the
        // next top is -50.
        rect->anchoredPosition.y = top - rect->sizeDelta.y * (1 - rect->pivot.y);
        top -= rect->sizeDelta.y + padding;
    }
}

}  // namespace engine
