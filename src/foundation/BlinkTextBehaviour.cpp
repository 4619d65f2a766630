/*
 * A refused payment starts a routine that blends the text towards red and 1.3 times its size, then
 * back, one step a frame. The shared isCorout keeps other instances out, and blinking_ marks the
 * instance that holds it.
 */
#include "foundation/BlinkTextBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/math/ColorLerp.h"
#include "shell/MoneyBehaviour.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kGrowth = 1.3f;
}  // namespace

BlinkTextBehaviour::Statics& BlinkTextBehaviour::S() { return engine::PerRun<Statics>(); }

void BlinkTextBehaviour::Start() {
    MoneyBehaviour::S().OnMoneyTransationStatus.Subscribe(this, &BlinkTextBehaviour::OnTransaction);
}

void BlinkTextBehaviour::OnDestroy() {
    MoneyBehaviour::S().OnMoneyTransationStatus.UnsubscribeOwner(this);
    EndBlink();
}

// The routine dies with the component's disabling: the blink must not stay claimed.
void BlinkTextBehaviour::OnDisable() { EndBlink(); }

void BlinkTextBehaviour::OnTransaction(bool succeeded) {
    if (succeeded || S().isCorout || !textMoney || !isActiveAndEnabled()) return;
    StartCoroutine(Blink());
}

void BlinkTextBehaviour::Show(float k) const {
    textMoney->color = engine::LerpColor(startColor_, engine::Color::Red(), k);
    textMoney->transform().SetLocalScale(engine::Vector3::Lerp(startScale_, startScale_ * kGrowth, k));
}

engine::Routine BlinkTextBehaviour::Blink() {
    S().isCorout = true;
    blinking_ = true;
    // Taken at the start of each blink, as the look that Show blends from and EndBlink restores.
    startColor_ = textMoney->color;
    startScale_ = textMoney->transform().localScale();
    float k = 0;
    while (k <= 1) {
        Show(k);
        co_await engine::NextFrame();
        // The text may be gone after a frame's wait, and Show uses it unchecked.
        if (!textMoney) break;
        k += kStep;
        // Adding 0.1 in floats need not land on 1, so the overshoot is clamped to show the full
        // flash once.
        if (k > 1) {
            k = 1;
            Show(k);
            co_await engine::NextFrame();
            break;
        }
    }
    while (textMoney && k >= 0) {
        k -= kStep;
        // The last step can fall below 0; EndBlink then sets the exact starting look.
        Show(k);
        co_await engine::NextFrame();
    }
    EndBlink();
}

void BlinkTextBehaviour::EndBlink() {
    // Without this test, disabling an idle instance would release a blink that another one holds.
    if (!blinking_) return;
    blinking_ = false;
    S().isCorout = false;
    if (textMoney) {
        textMoney->color = startColor_;
        textMoney->transform().SetLocalScale(startScale_);
    }
}
