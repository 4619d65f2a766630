/*
 * Switches the continue button from locked to usable. Start hides the label and blocks the button,
 * CountDown counts and then ends in ShowInstantly, so both ways of revealing finish in the same
 * state.
 */
#include "battle/BtnContinueAnimator.h"

#include <string>

#include "platform/core/GameObject.h"

namespace {
void SetVisible(const engine::Ref<engine::Text>& text, bool visible) {
    if (text) text->gameObject().SetActive(visible);
}
}  // namespace

void BtnContinueAnimator::Start() {
    SetVisible(continueText, false);
    if (btnContinue) btnContinue->interactable = false;
}

void BtnContinueAnimator::ShowWithBlink() { StartCoroutine(CountDown()); }

void BtnContinueAnimator::ShowInstantly() {
    SetVisible(countDownText, false);
    SetVisible(continueText, true);
    if (btnContinue) btnContinue->interactable = true;
}

engine::Routine BtnContinueAnimator::CountDown() {
    SetVisible(countDownText, true);
    // With revealDelay 3 the text reads 2, 1, 0 for a second each; zero or less skips the loop and
    // reveals at once.
    for (int left = revealDelay; left > 0;) {
        --left;
        if (countDownText) countDownText->text = std::to_string(left);
        co_await engine::Seconds(1);
    }
    ShowInstantly();
}
