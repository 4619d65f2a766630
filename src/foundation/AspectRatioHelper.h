#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Widgets.h"

// Keeps an image at its picture's proportions through the aspect-ratio fitter beside it.
class AspectRatioHelper : public engine::Component {
public:
    engine::Ref<engine::AspectRatioFitter> fitter;
    engine::Ref<engine::Image> image;

    void Do();

    void Awake() override;
    void Update() override;  // only inside the editor, where pictures change while editing
};
