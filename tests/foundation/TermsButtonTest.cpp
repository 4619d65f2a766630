/*
 * Checks that a policy button opens its web address when it can and shows the no-connection window
 * when it can't. Start builds a run from three conditions: start-up finished, network reachable,
 * addresses known. The tests then invoke the buttons' click events directly and look at the opened
 * addresses and at the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/MockBridge.h"
#include "ads/NativeBridge.h"
#include "foundation/AlertView.h"
#include "foundation/TermsButton.h"
#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Widgets.h"
#include "sdk/CustomResourcesManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Application;
using engine::GameObject;

// The native SDK's policy addresses, or none.
class PolicyBridge : public VQEvents::MockBridge {
public:
    explicit PolicyBridge(bool hasAddresses) : hasAddresses_(hasAddresses) {}
    std::string GetPrivacyUrl() override { return hasAddresses_ ? "https://example.com/privacy" : ""; }
    std::string GetTosUrl() override { return hasAddresses_ ? "https://example.com/tos" : ""; }

private:
    // One flag for both addresses, so a case has the two of them or neither.
    bool hasAddresses_;
};

class TermsButtonTest : public testing_support::EngineTest {
protected:
    // The alert and one button of each kind, with the start-up finished or not, online or not.
    void Start(bool startedUp, bool online, bool hasAddresses) {
        // A new run comes first, because the second test calls this once per case and must not
        // find the last case's opened addresses or window.
        StartEngine();
        // The bridge is handed over for good; the fixture keeps no pointer to it.
        VQEvents::NativeBridge::Install(std::make_unique<PolicyBridge>(hasAddresses));
        CustomCode::CustomResourcesManager::S().isInit = startedUp;
        Application::Facts().reachability = online
                                                ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                                                : engine::NetworkReachability::NotReachable;
        auto* alert = GameObject::Create("AlertView");
        window = GameObject::Create("Window", &alert->transform());
        // Hidden beforehand, so that an active window can only be the alert's answer to a click.
        window->SetActive(false);
        alert->AddComponent<AlertView>()->WindowNoConnection = window;
        privacy = Button("Privacy", TermsButton::Terms::PrivacyPolicy);
        terms = Button("Terms", TermsButton::Terms::TermsOfUse);
    }
    static engine::Button* Button(const char* name, TermsButton::Terms term) {
        auto* object = GameObject::Create(name);
        auto* button = object->AddComponent<engine::Button>();
        // The term is set after the component is added, and the tests click without stepping a
        // frame. The button therefore has to listen from the moment it is added and look up its
        // term when clicked.
        object->AddComponent<TermsButton>()->term = term;
        return button;
    }
    engine::Ref<GameObject> window;
    engine::Button* privacy = nullptr;
    engine::Button* terms = nullptr;
};

TEST_F(TermsButtonTest, OnlineAfterStartUpTheButtonsOpenTheirAddresses) {
    Start(true, true, true);
    privacy->onClick.Invoke();
    terms->onClick.Invoke();
    // The addresses are listed in the order of the clicks, so swapped terms would fail here too.
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/tos"}));
    EXPECT_TRUE(log->Contains("Open URL: https://example.com/tos"));
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(TermsButtonTest, OfflineBeforeStartUpOrWithoutAnAddressTheAlertShows) {
    struct Case {
        const char* name;
        bool startedUp, online, hasAddresses;
    };
    // Each case breaks one of the three conditions and keeps the other two, so none of them can be
    // dropped unnoticed.
    for (const Case& c : {Case{"offline", true, false, true}, Case{"before start-up", false, true, true},
                          Case{"no address", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Start(c.startedUp, c.online, c.hasAddresses);
        terms->onClick.Invoke();
        EXPECT_TRUE(window->activeSelf());
        EXPECT_TRUE(Application::openedURLs().empty());
    }
}

}  // namespace
