/*
 * Exercises the debugging components by creating them on bare objects, stepping the engine by hand
 * and looking at what was drawn, logged or destroyed. Labels are found in the last GUI pass, so a
 * frame has to be stepped between a change and the check on it. Build type, platform, screen size
 * and time scale are global inputs, which the tests set before the component's first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Debuger.h"
#include "foundation/OSXHandler.h"
#include "foundation/SimpleFpsCounter.h"
#include "foundation/TestButtonsDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "scenes/GameScenes.h"
#include "sdk/VQBuildParamsInside.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::GUI;

class DebugToolsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    static void UseBuildType(const std::string& type) {
        VQConfigsParser::VQBuildParamsInside::Get().build_type = type;
    }
    // Gives null when the last pass drew no label with this text, so it also serves to check that
    // nothing was drawn.
    static const GUI::Element* LabelDrawn(const std::string& text) {
        return GUI::FindInLastPass(GUI::Kind::Label, text);
    }
};

TEST_F(DebugToolsTest, TheTestButtonsShowOnlyInAScreenshotBuild) {
    for (const auto& [type, shown] : {std::pair{"release", false}, {"test", false}, {"screenshot", true}}) {
        SCOPED_TRACE(type);
        UseBuildType(type);
        GameObject* buttons = GameObject::Create("TestButtons");
        buttons->AddComponent<TestButtonsDrawer>();
        engine->StepFrames(1);
        EXPECT_EQ(buttons->activeSelf(), shown);
        // Removes this round's object, so that the next build type is tested on a new one that
        // goes through its first frame again.
        engine::Destroy(buttons);
    }
}

// The screenshot type keeps the buttons active, so EndGame is called on a live drawer in a scene
// with no battle menu. Both outcomes must return without effect, and the object must stay active.
TEST_F(DebugToolsTest, EndingTheGameWithoutTheBattleMenuDoesNothing) {
    UseBuildType("screenshot");
    GameObject* buttons = GameObject::Create("TestButtons");
    auto* drawer = buttons->AddComponent<TestButtonsDrawer>();
    engine->StepFrames(1);
    drawer->EndGame(true);
    drawer->EndGame(false);
    EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(DebugToolsTest, TheFrameRateLabelSamplesEveryTwoPeriodsWithItsLowestAndHighest) {
    auto* counter = GameObject::Create("FpsCounter")->AddComponent<SimpleFpsCounter>();
    engine->StepFrames(1);
    const float started = engine::Time::time();
    while (counter->label().empty()) engine->Step(1.0 / 60);
    const float firstSample = engine::Time::time();
    // The first sample is due after 0.1 seconds and can only be seen at a frame's end, hence the
    // tolerance of one frame at 60 a second.
    EXPECT_NEAR(firstSample - started, 0.1f, 1.0f / 60 + 1e-4f);
    EXPECT_EQ(counter->label(), "FPS: 60 (60-60)");
    const GUI::Element* drawn = LabelDrawn("FPS: 60 (60-60)");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->depth, -100);
    EXPECT_EQ(drawn->style.fontSize, 32);
    EXPECT_EQ(drawn->style.fontStyle, engine::FontStyle::Bold);

    // At 30 frames a second the next sample comes two periods after the first (each wait ends
    // in the first frame past it).
    while (counter->label() == "FPS: 60 (60-60)") engine->Step(1.0 / 30);
    EXPECT_GE(engine::Time::time() - firstSample, 0.2f - 1e-4f);
    // Two waits of 0.1 seconds may each overrun by up to one frame of 1/30 second, so the sample
    // may come as late as about 0.267 seconds after the first.
    EXPECT_LE(engine::Time::time() - firstSample, 0.2f + 2.0f / 30 + 1e-4f);
    // The new rate of 30 becomes the lowest, while the highest keeps the 60 of the first sample.
    EXPECT_EQ(counter->label(), "FPS: 30 (30-60)");
}

// Steps still advance while the time scale is 0, so the counter has to leave the pause by itself
// once the scale is 1 again. The range of 60-60 afterwards shows that the pause did not count as a
// lowest rate.
TEST_F(DebugToolsTest, TheFrameRateLabelSaysPauseWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    auto* counter = GameObject::Create("FpsCounter")->AddComponent<SimpleFpsCounter>();
    engine->StepSeconds(1);
    EXPECT_EQ(counter->label(), "Pause");
    EXPECT_NE(LabelDrawn("Pause"), nullptr);
    engine::Time::SetTimeScale(1);
    engine->StepSeconds(0.25);  // the wait begun in the pause, then a period to the sample
    EXPECT_EQ(counter->label(), "FPS: 60 (60-60)");
}

// Both axes are scaled by the same side. On 1920x1080 a width of 0.25 gives 0.25 * 1080 = 270, and
// on 1080x1920 a y of 0.2 gives 0.2 * 1080 = 216, not 0.2 * 1920 = 384.
TEST_F(DebugToolsTest, TheFrameRatePixelRectIsInfoRectTimesTheSmallerScreenSide) {
    struct Case {
        int width, height;
        engine::Rect info, pixels;
    };
    for (const Case& c : {Case{1920, 1080, {0.01f, 0.01f, 0.25f, 0.1f}, {10.8f, 10.8f, 270, 108}},
                          Case{1080, 1920, {0.1f, 0.2f, 0.5f, 0.25f}, {108, 216, 540, 270}}}) {
        engine::Application::Facts().screenWidth = c.width;
        engine::Application::Facts().screenHeight = c.height;
        auto* counter = GameObject::Create("FpsCounter")->AddComponent<SimpleFpsCounter>();
        counter->InfoRect = c.info;
        engine->StepFrames(1);
        const engine::Rect r = counter->PixelRect();
        EXPECT_FLOAT_EQ(r.x, c.pixels.x);
        EXPECT_FLOAT_EQ(r.y, c.pixels.y);
        EXPECT_FLOAT_EQ(r.width, c.pixels.width);
        EXPECT_FLOAT_EQ(r.height, c.pixels.height);
        engine::Destroy(&counter->gameObject());
    }
}

// The platform is left as the test engine sets it. The label's object must be gone after one
// frame, and the shared Instance must not refer to it.
TEST_F(DebugToolsTest, TheDesktopBuildLabelRemovesItselfOffTheMacPlayer) {
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* label = GameObject::Create("OSXHandler", &parent->transform());
    label->AddComponent<OSXHandler>();
    engine->StepFrames(1);
    EXPECT_EQ(GameObject::Find("Canvas/OSXHandler"), nullptr);
    EXPECT_FALSE(OSXHandler::S().Instance);
    EXPECT_EQ(LabelDrawn("OS X Build"), nullptr);
}

// The first label registers itself as Instance and leaves its parent for the root; the second
// finds Instance taken and its object is removed. The colour is set before the first frame because
// the label is drawn in that frame.
TEST_F(DebugToolsTest, OnTheMacPlayerTheFirstDesktopLabelStaysAtTheRootAndDrawsInItsColour) {
    engine::Application::Facts().platform = engine::RuntimePlatform::OSXPlayer;
    GameObject* parent = GameObject::Create("Canvas");
    auto* first = GameObject::Create("OSXHandler", &parent->transform())->AddComponent<OSXHandler>();
    first->color = engine::Color::Red();
    GameObject::Create("Copy")->AddComponent<OSXHandler>();
    engine->StepFrames(1);
    EXPECT_EQ(OSXHandler::S().Instance.Get(), first);
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    const GUI::Element* drawn = LabelDrawn("OS X Build");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->rect, (engine::Rect{0, 0, 100, 100}));
    EXPECT_EQ(drawn->style.textColor, engine::Color::Red());
}

// Func reads strName at the time of the call, so one component serves both cases. A scene outside
// the build list gives only an error in the log. A listed one loads in the background: it is not
// active after one frame, but is after three more.
TEST_F(DebugToolsTest, TheDebugRouteLoadsItsSceneOverFramesAndAMissingOneNotAtAll) {
    engine::SceneManager::SetBuildList(scenes::BuildList());
    auto* route = GameObject::Create("DebugRoute")->AddComponent<Debuger>();
    route->strName = "Loca_3";
    route->Func();
    EXPECT_TRUE(log->Contains(engine::LogType::Error,
                              "Scene 'Loca_3' couldn't be loaded because it is not in the build"));

    route->strName = "Loca_2";
    route->Func();
    engine->StepFrames(1);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name, "Loca_2");  // not at once
    engine->StepFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Loca_2");
}

}  // namespace
