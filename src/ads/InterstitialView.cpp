/*
 * Switches two sets of objects by the window's bought flag, once on enabling and again on each
 * change.
 */
#include "ads/InterstitialView.h"

namespace ZevaZoz::InterstitialManager {

void InterstitialView::OnEnable() {
    UpdateView();
    // Remembers the window subscribed to, so OnDisable unsubscribes from that one even if
    // interstitialWindow was reassigned meanwhile.
    listened_ = interstitialWindow;
    if (listened_) listened_->onChangeStatus.Subscribe(this, &InterstitialView::UpdateView);
}

void InterstitialView::OnDisable() {
    if (listened_) listened_->onChangeStatus.UnsubscribeOwner(this);
    listened_.reset();
}

void InterstitialView::UpdateView() {
    const bool bought = interstitialWindow && interstitialWindow->IsBought();
    for (auto& element : interstitialElement)
        if (element) element->SetActive(!bought);
    for (auto& element : notInterstitialElement)
        if (element) element->SetActive(bought);
}

}  // namespace ZevaZoz::InterstitialManager
