/*
 * Each step blends the two colours, alpha included, and writes the result to a target looked up
 * once, on first read or write.
 */
#include "foundation/TweenColorCanvas.h"

#include "platform/math/ColorLerp.h"

void TweenColorCanvas::Cache() {
    if (cached_) return;
    // Set even when nothing is found, so the lookup is not repeated and a component added later
    // goes unnoticed.
    cached_ = true;
    text_ = GetComponent<engine::Text>();
    // With a text present the image is left alone.
    if (!text_) image_ = GetComponent<engine::Image>();
}

engine::Color TweenColorCanvas::value() {
    Cache();
    if (text_) return text_->color;
    if (image_) return image_->color;
    return engine::Color::Black();
}

void TweenColorCanvas::SetValue(engine::Color color) {
    Cache();
    if (text_)
        text_->color = color;
    else if (image_)
        image_->color = color;
}

void TweenColorCanvas::OnUpdate(float factor, bool) { SetValue(engine::LerpColor(from, to, factor)); }

TweenColorCanvas* TweenColorCanvas::Begin(engine::GameObject& object, float duration, engine::Color color) {
    return BeginTo<TweenColorCanvas>(object, duration, color);
}
