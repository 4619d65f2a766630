/*
 * Translates a click into a hub request: Open sends true, Close sends false, and a button without
 * a window sends nothing.
 */
#include "ads/InterstitialButton.h"

#include "ads/InterstitialEventManager.h"

namespace ZevaZoz::InterstitialManager {

void InterstitialButton::OnButtonClicked() {
    if (interstitialWindow)
        InterstitialEventManager::ActivateInterstitialWindow(interstitialWindow.get(),
                                                             interstitialAction == InterstitialAction::Open);
}

}  // namespace ZevaZoz::InterstitialManager
