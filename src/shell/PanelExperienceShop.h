#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The hangar's experience panel: the player's level, and the experience as a bar and a text.
class PanelExperienceShop : public engine::Component {
public:
    engine::Ref<engine::Image> imScale;  // filled by experience / 1000
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textExp;

    void Start() override;
};
