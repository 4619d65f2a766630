#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Gives the button on its object the click sound.
class PlayClick : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPress();

    engine::Ref<engine::Button> button_;
};
