/*
 * Switches ads by whether the shop item is bought, once at Awake and again at each status change
 * of the item, and turns a tap on the banner's cross into a pause request or an alert, depending
 * on the connection.
 */
#include "ads/BannerController.h"

#include "ads/Ad.h"
#include "foundation/AlertView.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"
#include "sdk/VQNetwork.h"

BannerController::Statics& BannerController::S() { return engine::PerRun<Statics>(); }

void BannerController::Awake() {
    engine::KeepFirstInstance(S().Instance, *this);
    CheckBanner();
}

void BannerController::OnEnable() {
    // Remembers the item subscribed to, so OnDisable unsubscribes from that one even if
    // itemShopData has been replaced since.
    listened_ = itemShopData;
    if (listened_) listened_->onChangeStatusItem.Subscribe(this, &BannerController::CheckBanner);
    Ad::CrossClicked().Subscribe(this, &BannerController::OnCrossClicked);
}

void BannerController::OnDisable() {
    if (listened_) listened_->onChangeStatusItem.UnsubscribeOwner(this);
    listened_.reset();
    Ad::CrossClicked().UnsubscribeOwner(this);
}

void BannerController::CheckBanner() {
    // Without an item, ads count as not bought off and are enabled.
    if (itemShopData && itemShopData->IsBought())
        Ad::Banner::DisableAd();
    else
        Ad::Banner::EnableAd();
}

void BannerController::OnCrossClicked() {
    if (VQUtils::VQNetwork::IsConnected())
        S().OnPause.Raise();
    else
        AlertView::S().callAlertView.Raise();
}
