/*
 * Adjusts a rectangle by moving its two corner offsets. ApplyFix saves the corners on its first
 * call, and ApplyDefaultResolution writes them back.
 */
#include "foundation/FixIphoneX.h"

void FixIphoneX::Awake() { resolutions = {{2436, 1125}, {1792, 828}, {2688, 1242}}; }

void FixIphoneX::ApplyFix() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    engine::Vector2 min = rect->offsetMin(), max = rect->offsetMax();
    // Saved once only, so a later call cannot overwrite the original layout with an adjusted one.
    if (!haveDefault_) {
        defaultMin_ = min;
        defaultMax_ = max;
        haveDefault_ = true;
    }
    if (typeFix.compression.isActive) {
        // Moves the sides towards each other: a value of 60 makes the rectangle 120 narrower.
        min.x += typeFix.compression.value;
        max.x -= typeFix.compression.value;
    }
    if (typeFix.offset.isActive) {
        const float v = typeFix.offset.value;
        engine::Vector2 shift;
        switch (typeFix.offset.orientation) {
            case Offset::Orientation::Left:
                shift = {-v, 0};
                break;
            case Offset::Orientation::Right:
                shift = {v, 0};
                break;
            case Offset::Orientation::Top:
                shift = {0, v};
                break;
            case Offset::Orientation::Down:
                shift = {0, -v};
                break;
        }
        // The same shift on both corners moves the rectangle without resizing it.
        min += shift;
        max += shift;
    }
    rect->SetOffsetMin(min);
    rect->SetOffsetMax(max);
}

void FixIphoneX::ApplyDefaultResolution() {
    engine::RectTransform* rect = rectTransform.Get();
    // Before the first fix there are no saved corners to restore.
    if (!rect || !haveDefault_) return;
    rect->SetOffsetMin(defaultMin_);
    rect->SetOffsetMax(defaultMax_);
}
