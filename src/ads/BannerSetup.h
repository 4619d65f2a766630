#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WidgetAnchor.h"

// Leaves the bottom 16 % of the menu's effective UI height to the banner: the menu panel and the
// user panel end above it, the banner area fills it.
class BannerSetup : public engine::Component {
public:
    engine::Ref<engine::WidgetAnchor> menuPanel;
    engine::Ref<engine::WidgetAnchor> bannerArea;
    engine::Ref<engine::WidgetAnchor> userPanel;  // optional
    engine::Ref<engine::UIRoot> uiRoot;

    void Awake() override;

    void ShowBanner();
    void HideBanner();
    // By the build's hasBanner switch.
    void SetBanner();
    void SetBanner(bool value);

    // The banner's height in UI units for a screen and a design height.
    static int BannerHeight(int screenWidth, int screenHeight, int designHeight);

private:
    void SetOffsets(int offset);
};
