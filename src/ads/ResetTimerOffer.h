#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Puts the scheduler's cycle back to its first item on each click of the button on its own
// object, for its whole life.
class ResetTimerOffer : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Press();
};
