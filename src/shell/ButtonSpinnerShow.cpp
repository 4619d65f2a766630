/*
 * Opens the prize wheel from either of two sources. A grant of the daily bonus sets a stored flag
 * that one click uses up; for a player without the item, a click shows a video and the wheel waits
 * for its reward.
 */
#include "shell/ButtonSpinnerShow.h"

#include "ads/Ad.h"
#include "foundation/KeystashHelper.h"

void ButtonSpinnerShow::OnEnable() {
    if (inAppDataDailyBonus)
        inAppDataDailyBonus->onPurchasedData.Subscribe(this, &ButtonSpinnerShow::ArmFreeSpin);
}

void ButtonSpinnerShow::OnDisable() {
    if (inAppDataDailyBonus) inAppDataDailyBonus->onPurchasedData.UnsubscribeOwner(this);
}

void ButtonSpinnerShow::Start() {
    BaseButtonController::Start();
    Ad::RewardedVideo::Ready().Subscribe(this, &ButtonSpinnerShow::RefreshInteractable);
    // The video may have become ready before the subscription, so the state is also read once
    // here.
    RefreshInteractable();
}

void ButtonSpinnerShow::OnDestroy() {
    BaseButtonController::OnDestroy();
    Ad::RewardedVideo::Ready().UnsubscribeOwner(this);
    StopWaitingForVideo();
}

// The flag is a yes or no: two grants before a click still give one spin.
void ButtonSpinnerShow::ArmFreeSpin() { KeystashHelper::SetBool(SPINNER_ACTIVE, true); }

void ButtonSpinnerShow::RefreshInteractable() {
    if (button) button->interactable = Ad::RewardedVideo::IsReady();
}

void ButtonSpinnerShow::ButtonClicked() {
    // With no item set, the button behaves as if it were owned.
    if (!inAppData || inAppData->IsBought()) {
        if (KeystashHelper::GetBool(SPINNER_ACTIVE)) {
            // Cleared before the wheel opens, so one armed flag cannot open it twice.
            KeystashHelper::SetBool(SPINNER_ACTIVE, false);
            if (spinerBih) spinerBih->SpinerShow();
        } else if (panelLock) {
            panelLock->SetActive(true);
        }
        return;
    }
    // Each show replaces the registration of the one before, so however often the button is
    // pressed before the answer, a video's success opens the wheel once.
    StopWaitingForVideo();
    Ad::RewardedVideo::Success().Subscribe(this, &ButtonSpinnerShow::OnVideoSuccess);
    Ad::RewardedVideo::Unknown().Subscribe(this, &ButtonSpinnerShow::StopWaitingForVideo);
    Ad::RewardedVideo::Show();
}

void ButtonSpinnerShow::OnVideoSuccess(int) {
    StopWaitingForVideo();
    if (spinerBih) spinerBih->SpinerShow();
}

void ButtonSpinnerShow::StopWaitingForVideo() {
    Ad::RewardedVideo::Success().UnsubscribeOwner(this);
    Ad::RewardedVideo::Unknown().UnsubscribeOwner(this);
}
