/*
 * Follows the banner from the components that control it down to the calls the device receives.
 * BannerBridge is installed for each test and records visibility changes and the disabling and
 * enabling of ads as letters, so a whole sequence is compared as one string. The tests build their
 * scene objects by hand, send the SDK's messages through the facade, and check both the record and
 * the state of the objects. Where a component reads its fields as it is enabled, its object is
 * kept inactive until they are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/BannerController.h"
#include "ads/BannerSetup.h"
#include "ads/BottomBannerManager.h"
#include "ads/CrossClickedOffer.h"
#include "ads/CustomBottomCrossHandler.h"
#include "ads/InterstitialEventManager.h"
#include "foundation/AlertView.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"

namespace ads_test {
namespace {

using namespace ZevaZoz::InterstitialManager;
using engine::GameObject;

// A device that records what the banner is told.
class BannerBridge : public VQEvents::MockBridge {
public:
    // Adds S for shown and H for hidden, so a string such as "HSHS" gives the order of the calls
    // and also any repeated ones.
    void SetBannerVisible(bool visible) override { visibility += visible ? 'S' : 'H'; }
    void EnableCross(const std::string&) override { ++crossEnables; }
    // The call is noted and then passed on to the mock, so the mock's own handling of the request
    // still takes place. EnableAd does the same.
    bool DisableAd(const std::string& receiver) override {
        calls += 'D';
        return MockBridge::DisableAd(receiver);
    }
    void EnableAd(const std::string& receiver) override {
        calls += 'E';
        MockBridge::EnableAd(receiver);
    }
    std::string visibility, calls;
    int crossEnables = 0;
};

class BannerControlTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        auto owned = std::make_unique<BannerBridge>();
        // The facade's run takes over the bridge, and this pointer is just a view of it. A test
        // that starts another run must point it at the new bridge.
        bridge = owned.get();
        StartRun(std::move(owned));
    }
    // The object is returned inactive. The wish is set before the component is first enabled, and
    // the test decides when that happens.
    static BottomBannerManager* Screen(const char* name, BottomBannerOnEnable wants) {
        auto* object = GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<BottomBannerManager>()->bottomBannerOnEnable = wants;
        return object->GetComponent<BottomBannerManager>();
    }
    BannerBridge* bridge = nullptr;
};

TEST_F(BannerControlTest, TheBannerAreaTakesTheBottomSixteenPercentOfTheEffectiveHeight) {
    struct Case {
        int width, height, design, banner;
    };
    // On the portrait screen the effective height is 1280 * 1080 / 1920 = 720, and 16 percent of
    // it is 115.2, cut to 115. On the landscape screen it stays at 1280, which gives 204.8, cut to
    // 204. A zero screen height or design height gives 0 and no division by zero.
    for (const Case& c : {Case{1080, 1920, 1280, 115}, Case{1920, 1080, 1280, 204}, Case{1920, 0, 1280, 0},
                          Case{1080, 1920, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(BannerSetup::BannerHeight(c.width, c.height, c.design), c.banner);
    }
    engine::Application::Facts().screenWidth = 1080;
    engine::Application::Facts().screenHeight = 1920;
    auto* root = GameObject::Create("UI Root");
    // The root stays inactive while the anchors are attached and wired, so BannerSetup wakes with
    // all its fields filled in.
    root->SetActive(false);
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    auto* menu = GameObject::Create("Menu", &root->transform());
    menu->SetActive(false);
    auto* banner = GameObject::Create("Banner", &root->transform());
    banner->SetActive(false);
    auto* user = GameObject::Create("User", &root->transform());
    auto* setup = root->AddComponent<BannerSetup>();
    setup->menuPanel = menu->AddComponent<engine::WidgetAnchor>();
    setup->bannerArea = banner->AddComponent<engine::WidgetAnchor>();
    setup->userPanel = user->AddComponent<engine::WidgetAnchor>();
    setup->uiRoot = uiRoot;
    root->SetActive(true);
    EXPECT_TRUE(menu->activeSelf()) << "the menu panel shows when the setup is made";

    setup->SetBanner(true);
    EXPECT_TRUE(banner->activeSelf());
    // The same 115 as in the first case above: both panels move up by exactly the height that the
    // banner area takes.
    EXPECT_EQ(setup->menuPanel->bottomOffset, 115);
    EXPECT_EQ(setup->userPanel->bottomOffset, 115);
    EXPECT_EQ(setup->bannerArea->topOffset, 115);
    setup->SetBanner(false);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(setup->menuPanel->bottomOffset + setup->userPanel->bottomOffset + setup->bannerArea->topOffset,
              0);
}

// Screens enabled and disabled in nested order restore the banner like a stack; out of order,
// the last one disabled leaves what it had found.
TEST_F(BannerControlTest, EachScreenRestoresTheBannerItFound) {
    struct Step {
        int screen;  // 0: A (hides), 1: B (shows)
        bool enable;
    };
    struct Case {
        std::vector<Step> steps;
        std::string visibility;
        bool finallyVisible;
    };
    // In the second case A finds the banner shown and hides it (H), and B finds it hidden and
    // shows it (S). A then goes and puts back shown (S), and B puts back hidden (H). The banner
    // ends hidden although no screen is left that asks for it.
    const Case cases[] = {
        {{{0, true}, {1, true}, {1, false}, {0, false}}, "HSHS", true},
        {{{0, true}, {1, true}, {0, false}, {1, false}}, "HSSH", false},
    };
    for (const Case& c : cases) {
        // A new bridge for each case starts with an empty record, so the strings do not run
        // together.
        auto owned = std::make_unique<BannerBridge>();
        bridge = owned.get();
        StartRun(std::move(owned));
        BottomBannerManager* screens[] = {Screen("A", BottomBannerOnEnable::Hide),
                                          Screen("B", BottomBannerOnEnable::Show)};
        for (const Step& s : c.steps) screens[s.screen]->gameObject().SetActive(s.enable);
        EXPECT_EQ(bridge->visibility, c.visibility);
        EXPECT_EQ(BottomBannerManager::currentActivity(), c.finallyVisible);
    }
    // The count belongs to the second case's bridge alone, whose "HSSH" contains two S.
    EXPECT_EQ(bridge->crossEnables, 2) << "each shown banner gets its cross without the lock";
    Send("AdEnabledMessageHandler", "fail");
    EXPECT_EQ(bridge->visibility, "HSSH") << "no screen is enabled to re-apply it";
    auto* shown = Screen("C", BottomBannerOnEnable::Show);
    shown->gameObject().SetActive(true);
    Send("AdEnabledMessageHandler", "fail");
    // Enabling C adds one S and the answer adds another. The answer was "fail", so the visibility
    // is applied again even when enabling ads did not succeed.
    EXPECT_EQ(bridge->visibility, "HSSHSS") << "an enable-ads answer re-applies the visibility";
}

TEST_F(BannerControlTest, TheNoAdsItemTurnsAdsOffAndItsChangeBackOn) {
    auto noAds = std::make_shared<ZevaZoz::ShopData::ItemShop>();
    noAds->id = "no_ads";
    // Activates the object only after the item is assigned, because the controller checks the item
    // as soon as it wakes.
    auto make = [&noAds] {
        auto* object = GameObject::Create("BannerController");
        object->SetActive(false);
        auto* controller = object->AddComponent<BannerController>();
        controller->itemShopData = noAds;
        object->SetActive(true);
        return controller;
    };
    BannerController* first = make();
    EXPECT_EQ(bridge->calls, "D") << "a fresh item reads as owned";

    // A Ref reads as empty once its object is destroyed, so it can still be tested after the frame
    // in which the copy goes. A plain pointer would dangle.
    engine::Ref<GameObject> second = &make()->gameObject();
    EXPECT_EQ(bridge->calls, "DD") << "a later copy checks once before it goes";
    engine->StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(BannerController::S().Instance.Get(), first);

    bridge->calls.clear();
    noAds->SetIsBought(false);
    // A single letter also shows that the destroyed copy no longer listens to the item, since two
    // listeners would have written "EE".
    EXPECT_EQ(bridge->calls, "E");
    noAds->SetIsBought(true);
    EXPECT_EQ(bridge->calls, "ED");
}

TEST_F(BannerControlTest, TheCrossPausesOnlineShowsTheAlertOfflineAndOpensOffers) {
    GameObject::Create("BannerController")->AddComponent<BannerController>();
    auto* alertObject = GameObject::Create("AlertView");
    auto* window = GameObject::Create("Window", &alertObject->transform());
    window->SetActive(false);
    alertObject->AddComponent<AlertView>()->WindowNoConnection = window;
    auto* custom = GameObject::Create("Custom")->AddComponent<CustomBottomCrossHandler>();
    int customTaps = 0;
    custom->CustomEvent.AddListener([&customTaps] { ++customTaps; });
    auto offerWindow = std::make_shared<InterstitialWindow>();
    offerWindow->id = "CrossOffer";
    GameObject::Create("Offer")->AddComponent<CrossClickedOffer>()->interstitialWindow = offerWindow;
    std::vector<std::string> opened;
    InterstitialEventManager::S().onActivateInterstitialWindow.Subscribe(
        [&](InterstitialWindow* w, bool open) {
            // The event is raised for closing too, so only openings are noted.
            if (open) opened.push_back(w->Id());
        });
    const auto pauses = Count(BannerController::S().OnPause);
    // Gives the new components their first frame, so that they are listening before the first tap
    // is sent.
    engine->StepFrames(1);

    Send("onCrossClicked", "");
    EXPECT_EQ(*pauses, 1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(customTaps, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"CrossOffer"});

    engine::Application::Facts().reachability = engine::NetworkReachability::NotReachable;
    Send("onCrossClicked", "");
    // Offline the tap raises no pause, so the count stays at 1 and the alert window opens instead.
    EXPECT_EQ(*pauses, 1);
    EXPECT_TRUE(window->activeSelf());

    engine::Destroy(GameObject::Find("Custom"));
    // Destruction takes effect with the frame, so one has to pass before the next tap.
    engine->StepFrames(1);
    Send("onCrossClicked", "");
    // The custom handler heard the online tap and the offline one, which makes 2. The third tap
    // came after it was destroyed.
    EXPECT_EQ(customTaps, 2) << "a destroyed handler no longer hears the cross";
}

}  // namespace
}  // namespace ads_test
