/*
 * Keeps the bought flag in PlayerPrefs under a key per window id and sends open and close requests
 * through the hub.
 */
#include "ads/InterstitialWindow.h"

#include "ads/InterstitialEventManager.h"
#include "platform/store/PlayerPrefs.h"

namespace ZevaZoz::InterstitialManager {

bool InterstitialWindow::IsBought() const {
    return engine::PlayerPrefs::GetInt(INTERSTITIAL_STATUS_KEY + id, 0) == 1;
}

void InterstitialWindow::SetIsBought(bool bought) {
    const int value = bought ? 1 : 0;
    // An absent key counts as 0, so clearing a flag never set neither writes nor raises.
    if (engine::PlayerPrefs::GetInt(INTERSTITIAL_STATUS_KEY + id, 0) == value) return;
    engine::PlayerPrefs::SetInt(INTERSTITIAL_STATUS_KEY + id, value);
    // Raised after the store is written, because listeners such as InterstitialView read IsBought
    // again.
    onChangeStatus.Raise();
    if (bought) ActivateInterstitialWindow(false);
}

void InterstitialWindow::ActivateInterstitialWindow(bool status) {
    InterstitialEventManager::ActivateInterstitialWindow(this, status);
}

}  // namespace ZevaZoz::InterstitialManager
