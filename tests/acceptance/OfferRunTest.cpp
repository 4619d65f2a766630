#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "AppRun.h"
#include "platform/store/KeyValueStore.h"
#include "support/StandInJournal.h"
#include "support/TempDir.h"

namespace {

using acceptance::RunApp;
using acceptance::SavedInt;

// Replays the banner calls of a journal the way the ad stand-in applies them: disableAd hides the
// banner and keeps it hidden until enableAd; setBannerVisible shows it only while ads are on.
// Returns whether the banner was ever visible; counts the visibility requests.
bool BannerEverVisible(const std::vector<std::string>& calls, int& visibilityRequests) {
    bool adDisabled = false, visible = false, everVisible = false;
    for (const std::string& call : calls) {
        if (call.starts_with("disableAd ")) {
            adDisabled = true;
            visible = false;
        } else if (call.starts_with("enableAd ")) {
            adDisabled = false;
        } else if (call.starts_with("setBannerVisible ")) {
            ++visibilityRequests;
            visible = call == "setBannerVisible [true]" && !adDisabled;
        }
        everVisible = everVisible || visible;
    }
    return everVisible;
}

// Three launches on one data folder with the packaged offer plan: its "StartInterstitial" list
// (offer_starter_pack, offer_no_ads, offer_coins) is taken at (Session - 1) mod 3, so each launch
// opens the next start window. The no-ads item reads as owned on a fresh install, so every launch
// turns ads off and the banner never shows, whatever the screens ask of it.
TEST(OfferRun, ThreeLaunchesFollowThePlanAndKeepTheBannerHidden) {
    struct Launch {
        const char* planLine;
        const char* window;
    };
    const Launch launches[] = {
        {"Offers: launch 1 takes start version 0 of 3 and cycle version 0 of 3", "StarterPackOffer"},
        {"Offers: launch 2 takes start version 1 of 3 and cycle version 1 of 3", "NoAdsOffer"},
        {"Offers: launch 3 takes start version 2 of 3 and cycle version 2 of 3", "CoinsOffer"},
    };
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    long long session = 0;
    for (const Launch& launch : launches) {
        ++session;
        SCOPED_TRACE("launch " + std::to_string(session));
        const std::string journal = (data.path() / ("journal" + std::to_string(session) + ".jsonl")).string();
        const auto r = RunApp({"--fast", "--seconds", "5", "--data-dir", dir, "--native-journal", journal});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(launch.planLine), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(std::string("Offers: window ") + launch.window + " opened"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(SavedInt(dir, "Session"), session);
        EXPECT_NE(SavedInt(dir, "itemShopStatus_no_ads", 1), 0) << "the no-ads item is owned";

        const std::vector<std::string> calls = testing_support::StandInJournalCalls(journal);
        EXPECT_NE(
            std::find(calls.begin(), calls.end(), R"(disableAd ["VQEvents","AdDisabledMessageHandler"])"),
            calls.end());
        int visibilityRequests = 0;
        EXPECT_FALSE(BannerEverVisible(calls, visibilityRequests));
        EXPECT_GT(visibilityRequests, 0) << "the screens ask for the banner";
    }
}

// A launch counter that has reached the largest 32-bit number stays there: the launch takes its
// plan entry as every launch does, and nothing in its log turns negative.
TEST(OfferRun, ALaunchCounterAtItsLimitStaysThere) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    {
        engine::KeyValueStore seed;
        ASSERT_TRUE(seed.Open(dir));
        seed.SetInt("Session", INT_MAX);
        ASSERT_TRUE(seed.Save());
    }
    const auto r = RunApp({"--fast", "--seconds", "5", "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Offers: launch 2147483647 takes start version 0 of 3 and cycle version 0 of 3"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("-2147483"), std::string::npos) << r.output;
    EXPECT_EQ(SavedInt(dir, "Session"), INT_MAX);
}

}  // namespace
