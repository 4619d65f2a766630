/*
 * Writes a project config with memory tiers into a temporary assets folder, fakes the device's
 * memory and checks what the quality component then leaves in QualitySettings. The config has to
 * be on disk before the engine starts, and the memory and starting levels have to be set before
 * the component is created, since it makes its choice in the frames that follow. QualitySettings
 * and the component's own S() state are global, so the tests read results from there rather than
 * from return values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CustomQualitySetup.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "platform/system/QualitySettings.h"
#include "sdk/ConfigFiles.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::QualitySettings;
using QualitySetup = CustomQualitySetup::CustomQualitySetup;

// Tiers listed out of order: 2048 MB → quality 1, 1024 → 0, 4096 → 2, each with its texture limit.
const std::string kTiers =
    R"("quality_settings":[{"ram":"2048","quality_level":"1","master_texture_limit":"1"},)"
    R"({"ram":"1024","quality_level":"0","master_texture_limit":"2"},)"
    R"({"ram":"4096","quality_level":"2","master_texture_limit":"0"}],)";

class QualityTest : public testing_support::EngineTest {
protected:
    // The engine is not started here, so a test can still replace the tiers with UseProject before
    // RunOn starts it.
    void SetUp() override {
        EngineTest::SetUp();
        options.assetsDir = assets.path().string();
        assets.Write("StreamingAssets/vq_builds.txt", sdk_test::kBuilds);
        UseProject(kTiers);
    }
    // Puts the tiers in front of an existing key and then writes that key again. That is why
    // kTiers ends in a comma, and why an empty argument leaves the config with no tiers.
    void UseProject(const std::string& tiers) {
        assets.Write("StreamingAssets/vq_project.txt",
                     sdk_test::With(sdk_test::kProject, R"("banner_method")", tiers + R"("banner_method")"));
    }
    // A run on a device with this much memory, the setup created in its first scene.
    QualitySetup* RunOn(int memoryMB) {
        StartEngine();
        engine::Application::Facts().systemMemoryMB = memoryMB;
        QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
        // Level 3 and texture limit 5 appear in no tier, so a test can tell a value the component
        // set from one it left alone.
        QualitySettings::SetQualityLevel(3, false);
        QualitySettings::SetMasterTextureLimit(5);
        QualitySetup* setup = GameObject::Create("CustomQualitySetup")->AddComponent<QualitySetup>();
        engine->StepFrames(3);
        return setup;
    }
    testing_support::TempDir assets;
};

// One device and the outcome expected on it. The level in testInfo is the tier's index, which can
// differ from quality: at 6000 MB the text says 3 while quality 2 is applied.
struct Tier {
    int memory;
    int quality;
    int textureLimit;
    const char* testInfo;
};

class QualityByMemory : public QualityTest, public ::testing::WithParamInterface<Tier> {};

// With 1500 MB the tiers sorted by memory are 1024, 2048 and 4096. The first one above 1500 is
// 2048, so quality 1 and texture limit 1 are expected.
TEST_P(QualityByMemory, TheFirstTierWithMoreMemoryThanTheDeviceSetsTheLevel) {
    QualitySetup* setup = RunOn(GetParam().memory);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().quality);
    // RunOn passed false when it set level 3, so true here comes from the component's own change
    // of level.
    EXPECT_TRUE(QualitySettings::expensiveChangesApplied());
    EXPECT_EQ(QualitySettings::masterTextureLimit(), GetParam().textureLimit);
    EXPECT_EQ(setup->testInfo, GetParam().testInfo);
    ASSERT_EQ(setup->customQualitySettings.size(), 3u);
    // The config lists 2048 first, so finding 1024 at index 0 and 4096 at index 2 shows that the
    // list was sorted by memory.
    EXPECT_EQ(setup->customQualitySettings[0].ram, 1024);
    EXPECT_EQ(setup->customQualitySettings[2].ram, 4096);
}

INSTANTIATE_TEST_SUITE_P(Tiers, QualityByMemory,
                         ::testing::Values(Tier{3000, 2, 0, "RAM: 3000 Level 2"},
                                           Tier{1500, 1, 1, "RAM: 1500 Level 1"},
                                           Tier{800, 0, 2, "RAM: 800 Level 0"},
                                           // exactly a tier's memory does not qualify for it
                                           Tier{2048, 2, 0, "RAM: 2048 Level 2"},
                                           Tier{1024, 1, 1, "RAM: 1024 Level 1"},
                                           // more than every tier: the last one, the index as found
                                           Tier{6000, 2, 0, "RAM: 6000 Level 3"}));

// The flags are set on S() before the component exists, and the new component takes the mode over
// from there. 800 MB selects the 1024 tier: its level 0 is applied, but its texture limit 2 must
// not replace the 5.
TEST_F(QualityTest, TheStartUpHostsCustomModeChangesOnlyTheQualityLevel) {
    StartEngine();
    QualitySetup::S().customCodeEnable = true;
    QualitySetup::S().ccCustomMode = true;
    engine::Application::Facts().systemMemoryMB = 800;
    QualitySettings::SetMasterTextureLimit(5);
    auto* setup = GameObject::Create("CustomQualitySetup")->AddComponent<QualitySetup>();
    engine->StepFrames(3);
    EXPECT_TRUE(setup->CustomMode);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 5);
}

// The level 3 and limit 5 set by RunOn must survive. The first setup is still alive when the
// second is added, and the whole second object goes, not just its component.
TEST_F(QualityTest, WithoutTiersNothingChangesAndASecondSetupRemovesItself) {
    UseProject("");
    RunOn(800);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 5);
    GameObject::Create("Second")->AddComponent<QualitySetup>();
    engine->StepFrames(2);
    EXPECT_TRUE(GameObject::Find("CustomQualitySetup"));
    EXPECT_FALSE(GameObject::Find("Second"));
}

TEST_F(QualityTest, ADevelopmentBuildShowsTheChoiceAndLogsIt) {
    QualitySetup* setup = RunOn(1500);
    EXPECT_EQ(engine::GUI::FindInLastPass(engine::GUI::Kind::Box, setup->testInfo), nullptr);
    // The first calculation ran before this flag was set, so Calculate is called again. The memory
    // is unchanged, so the text is the same, and the frames stepped afterwards give the GUI a new
    // pass to draw the box in.
    engine::Application::Facts().developmentBuild = true;
    setup->Calculate();
    engine->StepFrames(2);
    const auto* box = engine::GUI::FindInLastPass(engine::GUI::Kind::Box, "RAM: 1500 Level 1");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->rect.width, 960);
    EXPECT_FLOAT_EQ(box->rect.height, 72);
    EXPECT_EQ(box->style.fontSize, 43);
    EXPECT_TRUE(log->Contains("CustomQualitySetup: RAM: 1500 Level 1"));
}

}  // namespace
