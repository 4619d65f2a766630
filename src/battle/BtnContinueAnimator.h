#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The result panel's continue button: hidden behind a count-down of whole game seconds, or
// revealed at once, as the panel's appearance animation chooses.
class BtnContinueAnimator : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> continueText;
    int revealDelay = 0;  // seconds of the count-down

    void Start() override;

    void ShowWithBlink();
    void ShowInstantly();

private:
    engine::Routine CountDown();
};
