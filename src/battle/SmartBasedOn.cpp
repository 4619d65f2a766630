/*
 * Applies the aspect rule at the start and again every frame, so a rotated or resized screen is
 * followed; a square one gives Free.
 */
#include "battle/SmartBasedOn.h"

#include "platform/system/Application.h"

void SmartBasedOn::Start() { Apply(); }

void SmartBasedOn::Update() { Apply(); }

void SmartBasedOn::Apply() {
    if (!targetWidget) return;
    using Source = engine::UIWidget::AspectRatioSource;
    const Source wanted =
        engine::Screen::width() > engine::Screen::height() ? Source::BasedOnHeight : Source::Free;
    if (targetWidget->keepAspectRatio != wanted) targetWidget->keepAspectRatio = wanted;
}
