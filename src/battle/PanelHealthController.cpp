/*
 * Turns the fractions raised on the per-run OnNewValue event into bar fills, so senders need no
 * reference to the panel. Start shows full bars and then listens; OnDestroy must unsubscribe
 * because the event outlives the scene's panel.
 */
#include "battle/PanelHealthController.h"

#include "platform/core/RunState.h"
#include "platform/math/Mathf.h"

PanelHealthController::Statics& PanelHealthController::S() { return engine::PerRun<Statics>(); }

void PanelHealthController::Start() {
    SetValue(1, 1);
    S().OnNewValue.Subscribe(this, &PanelHealthController::SetValue);
}

void PanelHealthController::OnDestroy() {
    S().OnNewValue.Unsubscribe(this, &PanelHealthController::SetValue);
}

void PanelHealthController::SetValue(float health, float shield) {
    if (auto* image = imScaleHealsUsual.Get()) image->fillAmount = engine::Mathf::Clamp01(health);
    if (auto* image = imScaleShildUsual.Get()) image->fillAmount = engine::Mathf::Clamp01(shield);
}
