/*
 * Splits the menu's height between the panels and the banner area by setting anchor offsets.
 * SetBanner picks ShowBanner or HideBanner, and both go through SetOffsets, so the panels' lower
 * edge and the banner area's upper edge move together.
 */
#include "ads/BannerSetup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "sdk/VQBuildParamsInside.h"

void BannerSetup::Awake() {
    if (menuPanel) menuPanel->gameObject().SetActive(true);
}

int BannerSetup::BannerHeight(int screenWidth, int screenHeight, int designHeight) {
    // Guards the division below.
    if (screenHeight == 0) return 0;
    // The effective height: a portrait screen narrower than the design shrinks it.
    const long long h =
        std::min<long long>(designHeight, static_cast<long long>(screenWidth) * designHeight / screenHeight);
    // Screen 1080 x 1920 with design height 1280: 1080 * 1280 / 1920 = 720, and 16 % of it, 115.2,
    // is cut to 115. At 1920 x 1080 with design height 720 the minimum stays 720.
    return static_cast<int>(static_cast<float>(h) * 0.16f);
}

void BannerSetup::ShowBanner() {
    // Without a UI root the design height is 0, and so is the banner's.
    const int design = uiRoot ? uiRoot->manualHeight : 0;
    if (bannerArea) bannerArea->gameObject().SetActive(true);
    SetOffsets(BannerHeight(engine::Screen::width(), engine::Screen::height(), design));
}

void BannerSetup::HideBanner() {
    SetOffsets(0);
    if (bannerArea) bannerArea->gameObject().SetActive(false);
}

void BannerSetup::SetBanner() { SetBanner(VQConfigsParser::VQBuildParamsInside::Get().hasBanner); }

void BannerSetup::SetBanner(bool value) {
    if (value)
        ShowBanner();
    else
        HideBanner();
}

void BannerSetup::SetOffsets(int offset) {
    if (menuPanel) menuPanel->bottomOffset = offset;
    if (userPanel) userPanel->bottomOffset = offset;
    if (bannerArea) bannerArea->topOffset = offset;
}
