#include "scenes/OfferObjects.h"

#include "ads/BannerController.h"
#include "ads/BannerSetup.h"
#include "ads/BlockManager.h"
#include "ads/BlockView.h"
#include "ads/BottomBannerManager.h"
#include "ads/CrossClickedOffer.h"
#include "ads/InterstitialManager.h"
#include "ads/InterstitialWindowController.h"
#include "ads/WindowMark.h"
#include "ads/WynInfoManager.h"
#include "battle/CheckApplyBooster.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "scenes/OfferAssets.h"
#include "scenes/SceneWidgets.h"
#include "shell/ShipAssets.h"
#include "shell/ShopAssets.h"

namespace scenes {

using engine::GameObject;
using namespace ZevaZoz::InterstitialManager;

namespace {

// The mark table's keys, by position.
constexpr int kMenuMain = 0;
constexpr int kMenuSettings = 2;
constexpr int kBattleResult = 3;
// The menu's first placement waits until the offer configuration of this launch has arrived.
constexpr float kMenuMainDelay = 1;

void AddWindowMark(GameObject& panel, int index, float delay) {
    auto* mark = panel.AddComponent<WindowMark>();
    mark->index = index;
    mark->delay = delay;
}

// The block is made first so that the windows lie over it: a window that opens while the block
// is up can be read and closed at once, while the block still stops taps on the screen behind.
void BuildBlockAndWindows() {
    auto* block = GameObject::Create("OfferBlock");
    block->AddComponent<BlockManager>();
    auto* view = GameObject::Create("View", &block->transform());
    auto* screen = view->AddComponent<engine::RectTransform>();  // the whole screen: no tap gets past it
    screen->anchorMin = {0, 0};
    screen->anchorMax = {1, 1};
    screen->sizeDelta = {0, 0};
    auto* dim = view->AddComponent<engine::Image>();
    dim->color = kDimColor;
    dim->raycastTarget = true;
    view->SetActive(false);
    block->AddComponent<BlockView>()->view = view;
    // The windows are laid out in design pixels, as the screens are.
    GameObject* windows = GameObject::Create("OfferWindows");
    windows->AddComponent<engine::UIRoot>()->manualHeight = kDesignHeight;
    windows->AddComponent<InterstitialWindowController>();
}

void BuildRunObjects() {
    GameObject::Create("InterstitialManager")->AddComponent<InterstitialManager>();
    GameObject::Create("WynInfoManager")->AddComponent<WynInfoManager>()->interstitialData =
        OfferAssets::All();
    GameObject::Create("BannerController")->AddComponent<BannerController>()->itemShopData =
        ShopAssets::NoAdsItem();
    auto* booster = GameObject::Create("CheckApplyBooster")->AddComponent<CheckApplyBooster>();
    booster->itemShop = ShopAssets::BoosterItem();
    for (ShipType type : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate})
        booster->shipCores.push_back(ShipAssets::Get(type));
}

void BuildBannerSpace(GameObject& canvas) {
    auto* setup = canvas.AddComponent<BannerSetup>();
    setup->uiRoot = canvas.GetComponent<engine::UIRoot>();
    setup->menuPanel = canvas.AddComponent<engine::WidgetAnchor>();
    auto* area = GameObject::Create("BannerArea", &canvas.transform());
    area->AddComponent<engine::RectTransform>();
    setup->bannerArea = area->AddComponent<engine::WidgetAnchor>();
    setup->SetBanner();
}

}  // namespace

void BuildMenuOffers(GameObject& canvas, GameObject& settingsPanel) {
    BuildRunObjects();
    BuildBlockAndWindows();
    BuildBannerSpace(canvas);
    AddWindowMark(canvas, kMenuMain, kMenuMainDelay);
    canvas.AddComponent<BottomBannerManager>()->bottomBannerOnEnable = BottomBannerOnEnable::Show;
    AddWindowMark(settingsPanel, kMenuSettings, 0);
    settingsPanel.AddComponent<BottomBannerManager>()->bottomBannerOnEnable = BottomBannerOnEnable::Hide;
    GameObject::Create("CrossOffer")->AddComponent<CrossClickedOffer>()->interstitialWindow =
        OfferAssets::NoAds()->interstitialWindow;
}

void BuildBattleOffers() {
    BuildBlockAndWindows();
    GameObject* canvasObject = GameObject::Find("Canvas");
    if (!canvasObject) return;
    GameObject& canvas = *canvasObject;
    canvas.AddComponent<BottomBannerManager>()->bottomBannerOnEnable = BottomBannerOnEnable::Hide;
    if (engine::Transform* result = canvas.transform().Find("Result")) {
        AddWindowMark(result->gameObject(), kBattleResult, 0);
        result->gameObject().AddComponent<BottomBannerManager>()->bottomBannerOnEnable =
            BottomBannerOnEnable::Show;
    }
}

}  // namespace scenes
