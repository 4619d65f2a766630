/*
 * Both lists go through static calls of InterstitialEventManager, so the component holds no
 * reference to a scheduler.
 */
#include "ads/LocalInterstitialCyclesManager.h"

#include "ads/InterstitialEventManager.h"

using ZevaZoz::InterstitialManager::InterstitialEventManager;

void LocalInterstitialCyclesManager::SendInterstitial() {
    InterstitialEventManager::ChangeStartInterstitialData(startInterstitialData);
    InterstitialEventManager::ChangeInterstitialCyclesData(interstitialCyclesData);
}
