/*
 * Compares the player's record from ScoreResult with the thresholds of a ship class and fades a
 * panel in or out. Open fills the numbers and starts FadeIn, and Close starts FadeOut. Both fades
 * share k_ and isOpen_, so a reversed fade goes on from the level reached, and each one stops when
 * the flag turns against it.
 */
#include "shell/ChoiceLock.h"

#include <string>

#include "battle/ScoreResult.h"
#include "foundation/CDebug.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kFadeStep = 0.1f;  // per frame

void ShowNumber(const engine::Ref<engine::Text>& text, const std::string& prefix, int value) {
    if (text) text->text = prefix + std::to_string(value);
}
}  // namespace

void ChoiceLock::Awake() {
    // Matches the starting k_ of 0, so the first fade begins without a jump.
    SetAlpha(0);
    if (objPanel) objPanel->SetActive(false);
}

const LockParam& ChoiceLock::GetShipLockParam(int type) const {
    switch (static_cast<ShipType>(type)) {
        case ShipType::Shooner:
            return lockShooner;
        case ShipType::Drakar:
            return lockDrakar;
        case ShipType::Frigate:
            return LockFrigate;
        case ShipType::Corvette:
            // Leaves the switch to share the return below with values that name no class.
            break;
    }
    return lockCorvette;
}

bool ChoiceLock::IsOpen(int type) const {
    const auto kind = static_cast<ShipType>(type);
    if (kind != ShipType::Shooner && kind != ShipType::Drakar && kind != ShipType::Frigate) return true;
    const LockParam& need = GetShipLockParam(type);
    // All three thresholds must be met, and a value equal to its threshold is enough.
    return ScoreResult::StatGetLevel() >= need.level && ScoreResult::StatGetDamage() >= need.damage &&
           ScoreResult::StatGetLastHits() >= need.lastHits;
}

void ChoiceLock::Open(int type) {
    if (IsOpen(type)) return;
    const LockParam& need = GetShipLockParam(type);
    ShowNumber(textLevel1, "", ScoreResult::StatGetLevel());
    ShowNumber(textDamage1, "", ScoreResult::StatGetDamage());
    ShowNumber(textHits1, "", ScoreResult::StatGetLastHits());
    ShowNumber(textLevel2, "/ ", need.level);
    ShowNumber(textDamage2, "/ ", need.damage);
    ShowNumber(textHits2, "/ ", need.lastHits);
    StartCoroutine(FadeIn());
}

void ChoiceLock::Close() { StartCoroutine(FadeOut()); }

engine::Routine ChoiceLock::FadeIn() {
    CDebug::Log("CoroutOpen");
    isOpen_ = true;
    if (objPanel) objPanel->SetActive(true);
    // Close clears isOpen_, which ends this loop at its next test and leaves k_ to FadeOut.
    while (k_ <= 1 && isOpen_) {
        // k_ can start a little below 0 after a full fade out, so it is clamped before use.
        SetAlpha(engine::Mathf::Clamp01(k_));
        co_await engine::NextFrame();
        k_ += kFadeStep;
    }
    // Ten steps of 0.1 overshoot 1 by a rounding error, past the last step shown: the panel would
    // stay at 0.9 and what is under it would read through.
    if (isOpen_) SetAlpha(engine::Mathf::Clamp01(k_));
}

// A new Open while this runs takes over: the panel stays.
engine::Routine ChoiceLock::FadeOut() {
    isOpen_ = false;
    while (k_ >= 0) {
        if (isOpen_) co_return;
        SetAlpha(engine::Mathf::Clamp01(k_));
        co_await engine::NextFrame();
        k_ -= kFadeStep;
    }
    // The panel is switched off only after the last faded frame, and not if it was opened again
    // during the final wait.
    if (!isOpen_ && objPanel) objPanel->SetActive(false);
}

void ChoiceLock::SetAlpha(float alpha) {
    for (const auto& image : masIm)
        if (image) image->SetAlpha(alpha);
    for (const auto& text : masText)
        if (text) text->SetAlpha(alpha);
}
