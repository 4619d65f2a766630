/*
 * Hands the picture's width divided by height to the fitter on creation: 200 by 100 gives 2.
 */
#include "foundation/AspectRatioHelper.h"

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"

void AspectRatioHelper::Awake() {
    // References already set are kept; only empty ones are looked up on this object.
    if (!fitter) fitter = GetComponent<engine::AspectRatioFitter>();
    if (!image) image = GetComponent<engine::Image>();
    Do();
}

void AspectRatioHelper::Update() {
    if (engine::Application::isEditor()) Do();
}

void AspectRatioHelper::Do() {
    // A picture of unknown height has no proportions to keep.
    if (!fitter || !image || image->sprite.empty() || image->spriteSize.y <= 0) return;
    fitter->aspectRatio = image->spriteSize.x / image->spriteSize.y;
}
