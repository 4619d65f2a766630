/*
 * Each tween step blends the two alphas and writes the result to one target, chosen by priority
 * from components looked up on first use. Reading and writing both fill that cache first, so they
 * can be called in any order.
 */
#include "foundation/TweenAlphaCanvas.h"

#include "platform/math/Mathf.h"

// Enabling again forces a new lookup, so components swapped in the meantime are found.
void TweenAlphaCanvas::OnEnable() { cached_ = false; }

void TweenAlphaCanvas::Cache() {
    if (cached_) return;
    cached_ = true;
    image_ = GetComponent<engine::Image>();
    text_ = GetComponent<engine::Text>();
    // A renderer is taken only without image and text, so testing it before the text in SetValue
    // cannot hide a text.
    material_ = !image_ && !text_ ? GetComponent<engine::SpriteRenderer>() : nullptr;
    group_ = GetComponent<engine::CanvasGroup>();
    if (text_) textColor_ = text_->color;
    if (group_) alphaGroup_ = group_->alpha;
}

float TweenAlphaCanvas::value() {
    Cache();
    if (image_) return image_->color.a;
    if (material_) return material_->color.a;
    return 1;
}

void TweenAlphaCanvas::SetValue(float alpha) {
    Cache();
    if (image_) {
        image_->color.a = alpha;
    } else if (material_) {
        material_->color.a = alpha;
    } else if (text_) {
        // A colour differing from the last one written came from elsewhere; adopting it keeps the
        // new hue while the fade goes on.
        if (!(text_->color == textColor_)) textColor_ = text_->color;  // recoloured meanwhile
        textColor_.a = alpha;
        text_->color = textColor_;
    } else if (group_) {
        alphaGroup_ = alpha;
        group_->alpha = alphaGroup_;
    }
}

void TweenAlphaCanvas::OnUpdate(float factor, bool) { SetValue(engine::Mathf::Lerp(from, to, factor)); }

TweenAlphaCanvas* TweenAlphaCanvas::Begin(engine::GameObject& object, float duration, float alpha) {
    return BeginTo<TweenAlphaCanvas>(object, duration, alpha);
}
