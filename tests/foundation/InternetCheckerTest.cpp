/*
 * Sets each reachability value in the engine's facts and checks that only NotReachable makes
 * InternetChecker report no internet.
 */
#include <gtest/gtest.h>

#include "foundation/InternetChecker.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using engine::NetworkReachability;

class InternetCheckerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(InternetCheckerTest, EnabledByCarrierDataOrLocalNetwork) {
    struct Case {
        NetworkReachability reachability;
        bool enabled;
    };
    for (const Case c : {Case{NetworkReachability::NotReachable, false},
                         Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                         Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        // The checker is asked again after each change without a restart, so an answer remembered
        // from an earlier round would fail here. The number printed on failure is the enum's
        // value.
        engine::Application::Facts().reachability = c.reachability;
        EXPECT_EQ(InternetChecker::IsInternetEnabled(), c.enabled) << static_cast<int>(c.reachability);
    }
}

}  // namespace
