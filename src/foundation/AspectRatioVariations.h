#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows the panel made for the aspect ratio nearest the screen's and hides the others.
class AspectRatioVariations : public engine::Component {
public:
    struct AspectRatioConfig {
        engine::Ref<engine::GameObject> panel;
        float aspectRatio = 1;  // width / height
    };

    std::vector<AspectRatioConfig> Configs;
    bool applyInEditMode = false;  // the editor outside play mode; the game always plays

    void UpdateAspectRatio();

    void Start() override;
};
