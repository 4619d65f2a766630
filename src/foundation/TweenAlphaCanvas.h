#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UITweener.h"
#include "platform/ui/Widgets.h"

// Fades the object's image, else its renderer's material (when it has neither image nor
// text), else its text, else its canvas group.
class TweenAlphaCanvas : public engine::UITweener {
public:
    float from = 1;
    float to = 1;

    // The current alpha: the image's, else the material's, else 1 (a text or a group reads as 1).
    float value();
    void SetValue(float alpha);
    float alpha() { return value(); }
    void SetAlpha(float a) { SetValue(a); }

    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    // Fades the object from its current alpha to `alpha`; 0 or less: at once.
    static TweenAlphaCanvas* Begin(engine::GameObject& object, float duration, float alpha);

    void OnEnable() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool cached_ = false;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::SpriteRenderer> material_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Color textColor_;
    float alphaGroup_ = 1;
};
