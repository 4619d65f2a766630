/*
 * Compares visibility with the previous frame's and raises an event only on a change; a renderer
 * unseen from the start raises nothing.
 */
#include "battle/VisibleInvisibleContrloller.h"

#include "platform/core/GameObject.h"

void VisibleInvisibleContrloller::Start() { renderer_ = GetComponent<engine::MeshRenderer>(); }

void VisibleInvisibleContrloller::LateUpdate() {
    const bool visible = renderer_ && renderer_->isVisible();
    if (visible == visible_) return;
    visible_ = visible;
    if (visible)
        eventVisible.Invoke();
    else
        eventInVisible.Invoke();
}
