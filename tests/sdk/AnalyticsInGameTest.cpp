#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/EventManager.h"
#include "sdk/JavaJournalTest.h"

namespace {

using engine::SceneManager;
using Strings = std::vector<std::string>;

// The whole game from its start-up scene, its analytics journalled by the Java stand-in.
class AnalyticsInGameTest : public sdk_test::JavaJournalTest {
protected:
    void SetUp() override {
        JavaJournalTest::SetUp();
        StartEngine();
        scenes::InstallGame();
        engine->Boot(0);
    }
    // Checks the condition before each step and once more after the last, so a condition that
    // already holds costs no frame. The default of 1200 frames is 20 seconds of game time.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step(1.0 / 60);
        return done();
    }
    Strings SceneReports() const {
        Strings reports;
        for (const auto& call : Calls())
            if (call.starts_with("generateStartSceneEvent ")) reports.push_back(call);
        return reports;
    }
};

TEST_F(AnalyticsInGameTest, EachSceneThatOpensIsReportedOnceWithItsBuildIndex) {
    ASSERT_TRUE(StepUntil([] {
        auto* play = engine::UI::FindButton("Canvas/Play");
        return play && play->IsInteractable();
    }));
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    engine->StepFrames(2);
    // This second load adds no entry to the expected list, which names each scene once.
    SceneManager::LoadScene("Loca_1");  // the battle again, under the same name
    engine->StepFrames(3);
    EXPECT_EQ(
        SceneReports(),
        (Strings{R"(generateStartSceneEvent [0,"SceneCustomCode"])", R"(generateStartSceneEvent [1,"menu"])",
                 R"(generateStartSceneEvent [3,"loading"])", R"(generateStartSceneEvent [2,"Loca_1"])"}));
}

TEST_F(AnalyticsInGameTest, TheStartUpHostCreatesTheManagerAndItsDebugSwitchReachesTheBridgeOnlyAtStart) {
    engine->StepFrames(2);
    const Metrova::EventManager* manager = Metrova::EventManager::S().Instance.Get();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->gameObject().name(), "Metrova");
    EXPECT_TRUE(Metrova::EventManager::S().customCodeEnable);
    bool listed = false;
    for (const auto& line : log->lines())
        listed |= line.text.starts_with("CustomResourceManager: Starts with plugins:") &&
                  line.text.find("\n    Metrova") != std::string::npos;
    EXPECT_TRUE(listed);

    CustomCode::CustomResourcesManager::S().Instance->metrovaDebugMode = true;
    engine->StepFrames(2);
    EXPECT_TRUE(manager->DebugMode);  // the host's copy, taken every frame
    // Drops the earlier lines, so the two checks below see the late click alone. DebugMode is true
    // by now, yet the click still takes the path without the bridge call.
    log->Clear();
    Metrova::EventManager::ButtonClick("late");
    EXPECT_FALSE(log->Contains("Metrova: Call Android. ButtonClick with name: late"));
    EXPECT_TRUE(log->Contains("Metrova: ButtonClick, nameButton=late"));
}

}  // namespace
