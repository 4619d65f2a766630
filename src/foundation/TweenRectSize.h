#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UITweener.h"
#include "platform/ui/Widgets.h"

// Resizes the object's rectangle; with `updateTable`, the nearest table above it is laid out
// again after every step.
class TweenRectSize : public engine::UITweener {
public:
    engine::Vector2 from{1, 1};
    engine::Vector2 to{1, 1};
    bool updateTable = false;

    engine::Vector2 value();
    void SetValue(engine::Vector2 size);
    engine::Vector2 sizeDelta() { return value(); }
    void SetSizeDelta(engine::Vector2 size) { SetValue(size); }

    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Resizes the object from its current size to `size`; 0 or less: at once.
    static TweenRectSize* Begin(engine::GameObject& object, float duration, engine::Vector2 size);

protected:
    // Not clamped: an overshooting easing overshoots the size.
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool cached_ = false;
    engine::Ref<engine::RectTransform> rect_;
    bool tableLooked_ = false;
    engine::Ref<engine::UITable> table_;
};
