/*
 * Turns each click on the banner's cross into a request to open the window; without a window,
 * clicks do nothing.
 */
#include "ads/CrossClickedOffer.h"

#include "ads/Ad.h"

void CrossClickedOffer::Start() {
    Ad::CrossClicked().Subscribe(this, &CrossClickedOffer::CrossButtonClicked);
}

void CrossClickedOffer::OnDestroy() { Ad::CrossClicked().UnsubscribeOwner(this); }

void CrossClickedOffer::CrossButtonClicked() {
    if (interstitialWindow) interstitialWindow->ActivateInterstitialWindow(true);
}
