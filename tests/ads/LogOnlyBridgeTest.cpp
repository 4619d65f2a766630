/*
 * Checks what the platform bridges write and answer when no real ad service is behind them. The
 * table tests make a bridge by platform name and call it directly, with the engine started but no
 * facade, so a log line can only come from that call. The later tests go through StartRun and the
 * public Ad and Sharing calls instead, to see how a bridge's answers reach game code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "ads/MacBridge.h"
#include "ads/Sharing.h"
#include "ads/UWPBridge.h"
#include "ads/iOSBridge.h"
#include "ads/tvOSBridge.h"

namespace ads_test {
namespace {

using engine::LogType;
using VQEvents::INativeBridge;
using VQEvents::NativeBridge;

// Any name not listed, "Mock" included, gives the mock bridge, so a new platform needs its own
// branch before cases can use it.
std::unique_ptr<INativeBridge> Make(const std::string& platform) {
    if (platform == "macOS") return std::make_unique<VQEvents::MacBridge>();
    if (platform == "UWP") return std::make_unique<VQEvents::UWPBridge>();
    if (platform == "iOS") return std::make_unique<VQEvents::iOSBridge>();
    if (platform == "tvOS") return std::make_unique<VQEvents::tvOSBridge>();
    return std::make_unique<VQEvents::MockBridge>();
}

// Each case: a platform, one call, and its one debug line exactly ("VQEvents: " lines come
// through the facade's logger, the others straight from the engine's log).
TEST_F(FacadeTest, LogOnlyBridgesWriteTheirDebugLines) {
    struct Case {
        std::string platform;
        std::function<void(INativeBridge&)> call;
        std::string line;
    };
    // The texts are compared whole, so their differences matter: the iOS internet calls carry no
    // platform name, while the tvOS one does. A line need not show the argument either:
    // setInterstitialDelay(30) logs False, without the 30.
    const Case cases[] = {
        {"macOS", [](INativeBridge& b) { b.AddAdListener("VQEvents", "banner"); },
         "VQEvents: Call macOS. AddAdListener. holonName: VQEvents; bannerType: banner"},
        {"macOS", [](INativeBridge& b) { b.NewSceneEvent(); }, "VQEvents: Call macOS. NewSceneEvent"},
        {"macOS", [](INativeBridge& b) { b.IsPolicyShown(); }, "VQEvents: Call macOS. IsPolicyShown"},
        {"UWP", [](INativeBridge& b) { b.SetBannerVisible(true); },
         "VQEvents: Call UWP. SetBannerVisible to True"},
        {"UWP", [](INativeBridge& b) { b.IsCommercialReady(); },
         "VQEvents: Call UWP. IS_COMMERCIAL_READY: False"},
        {"iOS", [](INativeBridge& b) { b.CheckInternetAccess("http://x"); },
         "VQEvents: Call CheckInternetAccess"},
        {"iOS", [](INativeBridge& b) { b.StartInternetChecking("http://x", 5); },
         "VQEvents: Call StartInternetChecking"},
        {"iOS", [](INativeBridge& b) { b.StopInternetChecking(); }, "VQEvents: Call StopInternetChecking"},
        {"iOS", [](INativeBridge& b) { b.IsRegisterPolicyRevoked(); }, "Call iOS. IsRegisterPolicyRevoked"},
        {"iOS", [](INativeBridge& b) { b.StartGDPR(); }, "Call iOS. StartGDPR"},
        {"iOS", [](INativeBridge& b) { b.RemoveAdListener("R", "video"); },
         "VQEvents: Call iOS. RemoveAdListener. holonName: R; bannerType: video"},
        {"tvOS", [](INativeBridge& b) { b.StartGDPR(); }, "Call tvOS. StartGDPR"},
        {"tvOS", [](INativeBridge& b) { b.GetPolicyError(); }, "VQEvents: Call tvOS. GetPolicyError"},
        {"tvOS", [](INativeBridge& b) { b.CheckInternetAccess("http://x"); },
         "VQEvents: Call tvOS. CheckInternetAccess"},
        {"Mock", [](INativeBridge& b) { b.setInterstitialDelay(30); },
         "VQEvents: Call Mock. setInterstitialDelay: False"},
        {"Mock", [](INativeBridge& b) { b.getCurrentInterstitialDelay(); },
         "VQEvents: Call Mock. getCurrentInterstitialDelay: 0"},
        {"Mock", [](INativeBridge& b) { b.TimeAfterInterstitial(); },
         "VQEvents: Call Mock. TimeAfterInterstitial: 0"},
        {"Mock", [](INativeBridge& b) { b.SetInterstitialListener("R"); },
         "VQEvents: Call Mock. SetInterstitialListener. holonName: R"},
        {"Mock", [](INativeBridge& b) { b.OrientationChangeEvent(); },
         "VQEvents: Call Mock. OrientationChangeEvent. orientation: LandscapeLeft"},
        {"Mock",
         [](INativeBridge& b) {
             b.Share("vk", {{"title", "Hi"}});
         },
         "VQEvents: Call Mock. Share"},
        {"Mock", [](INativeBridge& b) { b.EnableCross("R"); },
         "VQEvents: Call Mock. EnableCross. holonName: R"},
    };
    StartEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh bridge for each case starts with debug mode off, which the first, silent call
        // relies on.
        auto bridge = Make(c.platform);
        c.call(*bridge);
        EXPECT_TRUE(log->lines().empty()) << "a line without debug mode";
        bridge->SetDebugMode(true);
        c.call(*bridge);
        // Exactly one line is required, and ASSERT rather than EXPECT ends the test here, since
        // the next checks read element 0 and an empty log has none.
        ASSERT_EQ(log->lines().size(), 1u);
        EXPECT_EQ(log->lines()[0].text, c.line);
        EXPECT_EQ(log->lines()[0].type, LogType::Log);
        // The engine and its log are shared by all cases; a line left behind would fail the next
        // case's check for an empty log.
        log->Clear();
    }
}

TEST_F(FacadeTest, LogOnlyBridgesAnswerFalseZeroAndNothing) {
    StartEngine();
    // The mock is left out because it gives answers of its own, such as a banner size and a list
    // of networks.
    for (const char* platform : {"macOS", "UWP", "iOS", "tvOS"}) {
        SCOPED_TRACE(platform);
        auto bridge = Make(platform);
        EXPECT_FALSE(bridge->IsRewardedVideoReady());
        EXPECT_FALSE(bridge->IsAdDisabled());
        EXPECT_FALSE(bridge->DisableAd("R"));
        EXPECT_EQ(bridge->GetBannerWidth(), 0);
        EXPECT_EQ(bridge->GetPrivacyUrl(), "");
        EXPECT_EQ(bridge->GetSocialNetworks(), "");
    }
}

TEST_F(FacadeTest, TheMockAnswersDisableAndEnableAtOnceAndSizesTheBanner) {
    StartRun();
    std::vector<std::string> answers;
    // Both events write into one list, so the final comparison also proves the order in which the
    // answers came.
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok ? "disabled" : "disable failed"); });
    Ad::FinishEnableAd().Subscribe([&](bool ok) { answers.push_back(ok ? "enabled" : "enable failed"); });
    Ad::Banner::DisableAd();
    // No frame is stepped between the call and this check: the mock has to answer within DisableAd
    // itself.
    EXPECT_TRUE(Ad::Banner::IsAdDisabled());
    Ad::Banner::EnableAd();
    EXPECT_FALSE(Ad::Banner::IsAdDisabled());
    EXPECT_EQ(answers, (std::vector<std::string>{"disabled", "enabled"}));
    // The width is 1920 / 2 = 960 and the height 1920 * 50 / 320 = 300. Both divisions come out
    // even, so integer arithmetic loses nothing.
    EXPECT_EQ(Ad::Banner::GetBannerWidth(), 1920 / 2);
    EXPECT_EQ(Ad::Banner::GetBannerHeight(), 1920 * 50 / 320);
    EXPECT_EQ(Sharing::GetSocialNetworks(), (std::vector<std::string>{"facebook", "vk", "twitter"}));
}

TEST_F(FacadeTest, NoSocialNetworksFromAnEmptyAnswer) {
    // This bridge answers with an empty text, which must become an empty list and not a list
    // holding one empty name.
    StartRun(std::make_unique<VQEvents::MacBridge>());
    EXPECT_TRUE(Sharing::GetSocialNetworks().empty());
}

}  // namespace
}  // namespace ads_test
