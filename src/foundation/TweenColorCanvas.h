#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/UITweener.h"
#include "platform/ui/Widgets.h"

// Recolours the object's text, else its image.
class TweenColorCanvas : public engine::UITweener {
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

    // The text's colour, else the image's, else black.
    engine::Color value();
    void SetValue(engine::Color color);
    engine::Color color() { return value(); }
    void SetColor(engine::Color c) { SetValue(c); }

    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Recolours the object from its current colour to `color`; 0 or less: at once.
    static TweenColorCanvas* Begin(engine::GameObject& object, float duration, engine::Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();

    bool cached_ = false;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> image_;
};
