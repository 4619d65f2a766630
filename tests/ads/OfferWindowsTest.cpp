#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/ExampleAdsWindow.h"
#include "ads/InterstitialButton.h"
#include "ads/InterstitialEventManager.h"
#include "ads/InterstitialManager.h"
#include "ads/InterstitialTimerManager.h"
#include "ads/InterstitialView.h"
#include "ads/InterstitialWindowController.h"
#include "ads/ResetButton.h"
#include "ads/ResetTimerOffer.h"
#include "ads/TimeButton.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/World.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

namespace ads_test {
namespace {

using namespace ZevaZoz::InterstitialManager;
using engine::GameObject;
using engine::Ref;

// A device whose interstitials are counted; their impression and closing come as messages.
class InterstitialBridge : public VQEvents::MockBridge {
public:
    void ShowInterstitial() override { ++shows; }
    int shows = 0;
};

std::shared_ptr<InterstitialWindow> MakeWindow(const std::string& id,
                                               std::function<void(GameObject&)> content = nullptr) {
    auto window = std::make_shared<InterstitialWindow>();
    window->id = id;
    window->window = {id, [content](GameObject& root) {
                          if (content) content(root);
                      }};
    return window;
}

class OfferWindowsTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        auto owned = std::make_unique<InterstitialBridge>();
        bridge = owned.get();
        StartRun(std::move(owned));
        controller = GameObject::Create("Windows")->AddComponent<InterstitialWindowController>();
        engine->StepFrames(1);
    }
    // The ids of the controller's instances that are shown.
    std::string Shown() const {
        std::string shown;
        for (const auto& entry : controller->interstitialWindowInPool)
            if (entry.interstitialWindow && entry.interstitialWindow->activeSelf()) shown += entry.Id;
        return shown;
    }
    std::string Free() const {
        std::string free;
        for (const auto& entry : controller->windowPool) free += entry.Id;
        return free;
    }
    static GameObject* ButtonObject(const std::string& name) {
        auto* object = GameObject::Create(name);
        object->AddComponent<engine::Button>();
        return object;
    }

    InterstitialBridge* bridge = nullptr;
    InterstitialWindowController* controller = nullptr;
    std::shared_ptr<InterstitialWindow> a = MakeWindow("A"), b = MakeWindow("B");
};

TEST_F(OfferWindowsTest, OneWindowIsOpenAtATimeAndEachIdHasOneInstance) {
    a->ActivateInterstitialWindow(true);
    const Ref<GameObject> firstA = controller->interstitialWindowInPool.at(0).interstitialWindow;
    EXPECT_EQ(firstA->name(), "A");
    EXPECT_EQ(&firstA->transform().parent()->gameObject(), &controller->gameObject());
    b->ActivateInterstitialWindow(true);
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(Free(), "A");
    a->ActivateInterstitialWindow(true);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(Free(), "B");
    ASSERT_EQ(controller->interstitialWindowInPool.size(), 2u);
    EXPECT_EQ(controller->currentInterstitialWindow->interstitialWindow.Get(), firstA.Get());
    a->ActivateInterstitialWindow(true);  // re-opening the open window reuses its instance
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(controller->interstitialWindowInPool.size(), 2u);
    EXPECT_TRUE(log->Contains("Offers: window A opened"));
    EXPECT_TRUE(log->Contains("Offers: window B closed"));
}

TEST_F(OfferWindowsTest, ACloseRequestActsOnlyOnTheOpenWindow) {
    b->ActivateInterstitialWindow(false);  // nothing open
    EXPECT_TRUE(controller->interstitialWindowInPool.empty());

    a->ActivateInterstitialWindow(true);
    b->ActivateInterstitialWindow(true);
    a->ActivateInterstitialWindow(false);  // names a window that is not open
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(Free(), "A") << "an entry is never freed twice";

    b->ActivateInterstitialWindow(false);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Free(), "AB");
    EXPECT_FALSE(controller->currentInterstitialWindow);
    b->ActivateInterstitialWindow(true);
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(controller->interstitialWindowInPool.size(), 2u);
}

TEST_F(OfferWindowsTest, ARequestWithoutAWindowLogsAndMakesNothing) {
    a->ActivateInterstitialWindow(true);
    InterstitialEventManager::ActivateInterstitialWindow(nullptr, false);
    EXPECT_EQ(Shown(), "A");
    InterstitialEventManager::ActivateInterstitialWindow(nullptr, true);
    EXPECT_EQ(Shown(), "") << "the open window was closed first";
    EXPECT_EQ(log->Count("Вызов пустого окна"), 2);
    EXPECT_EQ(controller->interstitialWindowInPool.size(), 1u);
}

TEST_F(OfferWindowsTest, TheButtonsOpenCloseResetAndStartTheCooldown) {
    auto* open = ButtonObject("Open")->AddComponent<InterstitialButton>();
    open->interstitialWindow = a;
    auto* close = ButtonObject("Close")->AddComponent<InterstitialButton>();
    close->interstitialWindow = a;
    close->interstitialAction = InterstitialAction::Close;
    auto item = std::make_shared<InterstitialData>();
    item->interval = 20;
    ButtonObject("Time")->AddComponent<TimeButton>()->interstitialData = item;
    ButtonObject("Reset");
    GameObject::Find("Reset")->AddComponent<ResetButton>();
    ButtonObject("ResetTimer")->AddComponent<ResetTimerOffer>();
    auto* manager = GameObject::Create("Manager")->AddComponent<InterstitialManager>();
    engine->StepFrames(1);

    ASSERT_TRUE(engine::UI::Click("Open"));
    EXPECT_EQ(Shown(), "A");
    ASSERT_TRUE(engine::UI::Click("Close"));
    EXPECT_EQ(Shown(), "");
    ASSERT_TRUE(engine::UI::Click("Time"));
    EXPECT_NEAR(InterstitialTimerManager::currentInterstitialCoolDown().RestOfTime(), 20, 0.01);
    for (const char* reset : {"Reset", "ResetTimer"}) {
        manager->currentInterstitialDatas = 3;
        ASSERT_TRUE(engine::UI::Click(reset));
        EXPECT_EQ(manager->currentInterstitialDatas, 0) << reset;
    }
    engine::Destroy(GameObject::Find("ResetTimer"));
    engine->StepFrames(1);
}

TEST_F(OfferWindowsTest, TheViewSwapsItsObjectsWhenTheWindowIsBought) {
    auto* view = GameObject::Create("View");
    view->SetActive(false);
    auto* offer = GameObject::Create("Offer", &view->transform());
    auto* thanks = GameObject::Create("Thanks", &view->transform());
    auto* component = view->AddComponent<InterstitialView>();
    component->interstitialWindow = a;
    component->interstitialElement = {offer};
    component->notInterstitialElement = {thanks};
    view->SetActive(true);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_FALSE(thanks->activeSelf());
    a->SetIsBought(true);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_TRUE(thanks->activeSelf());
    view->SetActive(false);
    a->SetIsBought(false);
    EXPECT_FALSE(offer->activeSelf()) << "a disabled view does not follow";
    view->SetActive(true);
    EXPECT_TRUE(offer->activeSelf());
}

// An ad window plays the native interstitial, pauses the audio while it is on screen, and on
// its closing closes itself and starts the cooldown, so the next placement shows nothing.
TEST_F(OfferWindowsTest, TheAdWindowPlaysAnInterstitialAndClosesAfterIt) {
    auto item = std::make_shared<InterstitialData>();
    item->id = "ad_window";
    item->interval = 45;
    item->interstitialType = InterstitialType::Ad;
    // The window's content refers to its item weakly: the item owns the window.
    item->interstitialWindow = MakeWindow("AdWindow", [weakItem = std::weak_ptr(item)](GameObject& root) {
        auto* simulation = GameObject::Create("Simulation", &root.transform());
        auto* ad = root.AddComponent<ExampleAdsWindow>();
        ad->simulationWindow = simulation;
        ad->interstitialData = weakItem.lock();
    });
    auto* manager = GameObject::Create("Manager")->AddComponent<InterstitialManager>();
    engine->StepFrames(1);
    InterstitialEventManager::ChangeInterstitialCyclesData({{0, {item}}});
    manager->firstShowInterstitial = false;

    InterstitialEventManager::ShowInterstitial();
    EXPECT_EQ(Shown(), "AdWindow");
    EXPECT_EQ(bridge->shows, 1);
    EXPECT_FALSE(GameObject::Find("Windows/AdWindow/Simulation"));
    EXPECT_FALSE(engine::AudioListener::pause());
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
    EXPECT_TRUE(engine::AudioListener::pause());
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"closed"})");
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(Shown(), "");
    EXPECT_NEAR(InterstitialTimerManager::currentInterstitialCoolDown().RestOfTime(), 45, 0.1);

    InterstitialEventManager::ShowInterstitial();
    EXPECT_EQ(Shown(), "") << "within the cooldown";
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
    EXPECT_FALSE(engine::AudioListener::pause()) << "a closed ad window no longer listens";
    engine->StepSeconds(45);
    InterstitialEventManager::ShowInterstitial();
    EXPECT_EQ(Shown(), "AdWindow");
    EXPECT_EQ(bridge->shows, 2);
}

}  // namespace
}  // namespace ads_test
