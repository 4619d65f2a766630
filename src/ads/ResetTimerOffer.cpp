#include "ads/ResetTimerOffer.h"

#include "ads/InterstitialEventManager.h"
#include "platform/core/GameObject.h"

void ResetTimerOffer::Awake() { button = GetComponent<engine::Button>(); }

void ResetTimerOffer::Start() {
    if (button) button->onClick.AddListener(this, &ResetTimerOffer::Press);
}

void ResetTimerOffer::OnDestroy() {
    if (button) button->onClick.RemoveAllListeners();
}

void ResetTimerOffer::Press() { ZevaZoz::InterstitialManager::InterstitialEventManager::ResetCycle(); }
