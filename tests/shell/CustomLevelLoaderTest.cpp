/*
 * Loads levels through CustomLevelLoader and follows which scene shows, which flags are set and
 * what is logged. LoadLevel notes a target and leads to the loading scene; the loader there waits
 * for the start-up to finish, then opens the target. The request and the pause flags live in the
 * shared S() object, so they carry over from one scene to the next and a test has to allow for
 * what an earlier request left. The parameterized part raises pause and ad events while the
 * loading scene shows and reads the flags in the scene after it.
 */
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "ads/Ad.h"
#include "ads/VQEvents.h"
#include "foundation/Localizator.h"
#include "platform/core/GameObject.h"
#include "shell/CustomLevelLoader.h"
#include "shell/NMenu.h"

namespace shell_test {
namespace {

using engine::LogType;
using Facade = VQEvents::VQEvents;

// Scenes without content, and a loading scene holding the loader.
class CustomLevelLoaderTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        UseScenes(nullptr, [] { engine::GameObject::Create("Loader")->AddComponent<CustomLevelLoader>(); });
    }

    // Boots into `scene` with the start-up finished.
    void StartIn(int scene) {
        FinishStartUp();
        engine->Boot(scene);
        opened.clear();
    }

    // Frames from now until `scene` shows.
    int FramesUntilShowing(const std::string& scene) {
        int frames = 0;
        // The limit of 120 frames, two seconds, ends the loop when the scene does not arrive. The
        // count is then 120, and it is 0 when the scene already shows.
        while (Showing() != scene && frames < 120) {
            engine->Step(1.0 / 60);
            ++frames;
        }
        return frames;
    }
};

TEST_F(CustomLevelLoaderTest, ARequestForTheShowingSceneIsMarkedSame) {
    struct Case {
        std::function<void()> request;
        bool same;
    };
    const Case cases[] = {
        {[] { CustomLevelLoader::LoadLevel("menu"); }, true},
        {[] { CustomLevelLoader::LoadLevel("battle"); }, false},
        {[] { CustomLevelLoader::LoadLevel(1); }, true},
        {[] { CustomLevelLoader::LoadLevel(2); }, false},
    };
    StartIn(1);
    // No frame passes between the requests, so the menu is still showing for each of them and the
    // flag can be read straight after the call. A scene may be named or given by its build index.
    for (const Case& c : cases) {
        c.request();
        EXPECT_EQ(CustomLevelLoader::S().IsSameScene, c.same);
    }
}

// The unloading of unused assets takes a frame; the same scene skips it.
TEST_F(CustomLevelLoaderTest, TheSameSceneArrivesSoonerForItSkipsTheUnloading) {
    StartIn(1);
    CustomLevelLoader::LoadLevel("menu");
    const int same = FramesUntilShowing("loading") + FramesUntilShowing("menu");
    CustomLevelLoader::LoadLevel("battle");
    const int other = FramesUntilShowing("loading") + FramesUntilShowing("battle");
    EXPECT_EQ(same + 1, other);
    // Reloading the showing scene still goes through the loading scene.
    EXPECT_EQ(opened, (std::vector<std::string>{"loading", "menu", "loading", "battle"}));
}

TEST_F(CustomLevelLoaderTest, WithoutARequestTheStartSceneLoads) {
    // Boots straight into the scene with the loader, with no LoadLevel call before it.
    StartIn(3);
    EXPECT_TRUE(StepUntilShowing("menu"));
}

TEST_F(CustomLevelLoaderTest, ATargetOutsideTheBuildLoadsTheStartSceneInstead) {
    struct Case {
        std::function<void()> request;
        std::string error;
    };
    const Case cases[] = {
        {[] { CustomLevelLoader::LoadLevel("harbour"); },
         "CustomLevelLoader: Scene harbour is not in the build, loading menu instead"},
        {[] { CustomLevelLoader::LoadLevel(42); },
         "CustomLevelLoader: Scene 42 is not in the build, loading menu instead"},
    };
    StartIn(2);
    for (const Case& c : cases) {
        // Each case starts from a scene other than the menu, so that seeing the menu proves it was
        // loaded by this request.
        c.request();
        EXPECT_TRUE(StepUntilShowing("menu")) << c.error;
        EXPECT_TRUE(log->Contains(LogType::Error, c.error)) << c.error;
        // Leaves the menu again; otherwise the next case would find it already showing.
        CustomLevelLoader::LoadLevel("battle");
        ASSERT_TRUE(StepUntilShowing("battle"));
    }
}

TEST_F(CustomLevelLoaderTest, AFinishedStartUpIsNotWaitedFor) {
    StartIn(2);
    CustomLevelLoader::LoadLevel("menu");
    EXPECT_TRUE(StepUntilShowing("menu"));
    EXPECT_TRUE(Localizator::isInited());
    EXPECT_TRUE(NMenu::S().InitComplete);
}

TEST_F(CustomLevelLoaderTest, AnUnfinishedStartUpIsWaitedFor) {
    // Boots directly, because StartIn would finish the start-up first.
    engine->Boot(2);
    CustomLevelLoader::LoadLevel("menu");
    // After 60 steps the loader still holds in the loading scene. The request is not lost
    // meanwhile: the menu opens once the start-up ends.
    EXPECT_FALSE(StepUntilShowing("menu", 60));
    EXPECT_EQ(Showing(), "loading");
    FinishStartUp();
    EXPECT_TRUE(StepUntilShowing("menu"));
}

// The events are raised in the order listed, and the two flags are what must stand once the next
// scene shows. The name becomes the test's suffix, so it must be unique and made of letters,
// digits and underscores.
struct PauseCase {
    const char* name;
    std::vector<std::function<void()>> events;
    bool needPause;
    bool appPause;
};

class CustomLevelLoaderPauseTest : public CustomLevelLoaderTest,
                                   public ::testing::WithParamInterface<PauseCase> {};

TEST_P(CustomLevelLoaderPauseTest, RemembersPauseRequestsWhileLoading) {
    StartIn(1);
    // Starting from true shows that loading clears both flags: the case without events expects
    // false for both.
    CustomLevelLoader::S().NeedPause = CustomLevelLoader::S().AppPause = true;  // left by an earlier scene
    CustomLevelLoader::LoadLevel("battle");
    ASSERT_TRUE(StepUntilShowing("loading"));
    // The loader gets a frame in the loading scene before the events are raised.
    engine->StepFrames(1);
    for (const auto& raise : GetParam().events) raise();
    ASSERT_TRUE(StepUntilShowing("battle"));
    EXPECT_EQ(CustomLevelLoader::S().NeedPause, GetParam().needPause);
    EXPECT_EQ(CustomLevelLoader::S().AppPause, GetParam().appPause);

    // The next scene's pauses are its own business.
    Facade::S().PauseEvent.Raise();
    Ad::CrossClicked().Raise();
    EXPECT_EQ(CustomLevelLoader::S().NeedPause, GetParam().needPause);
    EXPECT_EQ(CustomLevelLoader::S().AppPause, GetParam().appPause);
}

// The shared objects are looked up when an event is raised, not when the test values are built,
// which happens before a fixture has set up the engine.
const auto kPause = [] { Facade::S().PauseEvent.Raise(); };
const auto kResume = [] { Facade::S().ResumeEvent.Raise(); };
const auto kImpression = [] { Ad::Interstitial::Impression().Raise(); };
const auto kCross = [] { Ad::CrossClicked().Raise(); };

INSTANTIATE_TEST_SUITE_P(Events, CustomLevelLoaderPauseTest,
                         ::testing::Values(PauseCase{"none", {}, false, false},
                                           PauseCase{"pause_resume", {kPause, kResume}, false, false},
                                           PauseCase{"pause", {kPause}, true, true},
                                           PauseCase{"impression", {kImpression}, true, false},
                                           PauseCase{"cross", {kCross}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
