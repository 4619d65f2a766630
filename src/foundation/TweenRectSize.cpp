/*
 * Each step blends the two sizes, writes the result to the rectangle and then, if asked, has the
 * table rearrange itself around the new size.
 */
#include "foundation/TweenRectSize.h"

#include "platform/core/GameObject.h"

engine::Vector2 TweenRectSize::value() {
    if (!cached_) {
        cached_ = true;
        rect_ = GetComponent<engine::RectTransform>();
    }
    return rect_ ? rect_->sizeDelta : engine::Vector2{};
}

void TweenRectSize::SetValue(engine::Vector2 size) {
    value();  // caches the rectangle
    if (rect_) rect_->sizeDelta = size;
}

void TweenRectSize::OnUpdate(float factor, bool) {
    // From 100 to 200, a factor of 1.1 gives -10 + 220 = 210.
    SetValue(from * (1 - factor) + to * factor);
    if (!updateTable) return;
    if (!tableLooked_) {
        tableLooked_ = true;
        // The search starts at the parent, so a table on this object itself is not used.
        if (engine::Transform* parent = transform().parent())
            table_ = parent->gameObject().GetComponentInParent<engine::UITable>();
    }
    // Without a table the flag turns itself off; setting it again later does not repeat the
    // search.
    if (table_)
        table_->Reposition();
    else
        updateTable = false;
}

TweenRectSize* TweenRectSize::Begin(engine::GameObject& object, float duration, engine::Vector2 size) {
    return BeginTo<TweenRectSize>(object, duration, size);
}
