/*
 * Drives the fire button from two independent events: the detector's target decides whether the
 * images are drawn, the reload value decides fill and pressability. Neither handler touches what
 * the other sets, so their order does not matter.
 */
#include "battle/ButtonFireStatus.h"

#include "battle/DetectorTarget.h"
#include "platform/core/RunState.h"

ButtonFireStatus::Statics& ButtonFireStatus::S() { return engine::PerRun<Statics>(); }

void ButtonFireStatus::Start() {
    button = GetComponent<engine::Button>();
    image = GetComponent<engine::Image>();
    if (transform().childCount() > 0) buttonBack = transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    S().FireButtonStatus.Subscribe(this, &ButtonFireStatus::ButtonStatus);
    DetectorTarget::S().OnEnemyNearEnough.Subscribe(this, &ButtonFireStatus::ButtonEnable);
    // No target is assumed until the detector announces one.
    ButtonEnable(nullptr);
}

void ButtonFireStatus::OnDestroy() {
    S().FireButtonStatus.Unsubscribe(this, &ButtonFireStatus::ButtonStatus);
    DetectorTarget::S().OnEnemyNearEnough.Unsubscribe(this, &ButtonFireStatus::ButtonEnable);
}

void ButtonFireStatus::ButtonEnable(engine::Ref<engine::GameObject> target) {
    const bool shown = static_cast<bool>(target);
    if (image) image->SetEnabled(shown);
    if (buttonBack) buttonBack->SetEnabled(shown);
}

void ButtonFireStatus::ButtonStatus(float value) {
    // A remaining reload of 0.25 gives a fill of 0.75 and a blocked button; -0.01 gives 1.01,
    // which the >= test still accepts as loaded.
    const float loaded = 1 - value;
    if (button) button->interactable = loaded >= 1;
    if (image) image->fillAmount = loaded;
}
