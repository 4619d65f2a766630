/*
 * Boots a start-up scene from configuration files and a plugin list in a temporary directory, then
 * checks which plugins the host creates, when it signals the end of initialisation and which scene
 * is active afterwards. A test may edit `builds`, `project` or extra asset files first; Run writes
 * the two texts, starts the engine, builds the host in scene 0 and steps frames. Results come from
 * the host's shared state, the engine log, the last GUI pass and the fixture's `endInits` and
 * `created`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/VQEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "scenes/GameScenes.h"
#include "sdk/ConfigFiles.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/EventManager.h"
#include "sdk/VQLoggerConsole.h"
#include "sdk/VQParseJsonConfig.h"
#include "support/EngineFixture.h"

namespace {

using CustomCode::CustomResourcesManager;
using engine::GameObject;
using engine::LogType;
using engine::SceneManager;
using sdk_test::With;

// Keeps its object across scenes, as the real plugins do.
class Plugin : public engine::Component {
public:
    // The host's load of "menu" would otherwise take this object away with the start-up scene, and
    // the Find calls made after that load would come back empty.
    void Awake() override { engine::DontDestroyOnLoad(&gameObject()); }
};

// A start-up scene with its own packaged files: the two configuration files and the plugin list.
class StartUpTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        options.assetsDir = assets.path().string();
        for (const char* name : {"VQEvents", "CustomQualitySetup", "EventManager", "VQLoggerConsole"})
            assets.Write(std::string("Resources/CustomCode/") + name + ".txt", name);
        builds = sdk_test::kBuilds;
        project = sdk_test::kProject;
    }

    // Starts a run whose scene 0 holds a host configured by `configure`, and steps `frames`.
    void Run(std::function<void(CustomResourcesManager&)> configure = nullptr, int frames = 2) {
        // Written on each call, so a test that runs twice can change either text in between.
        assets.Write("StreamingAssets/vq_builds.txt", builds);
        assets.Write("StreamingAssets/vq_project.txt", project);
        // The engine starts before the build list and the subscription are set, because both
        // belong to the new run: tests that call Run repeatedly expect one signal per run, not one
        // more each time.
        StartEngine();
        auto list = scenes::BuildList();
        list[0].build = [configure] {
            auto* host = GameObject::Create("Host")->AddComponent<CustomResourcesManager>();
            if (configure) configure(*host);
        };
        SceneManager::SetBuildList(list);
        // Subscribed ahead of Boot, so that a signal raised while booting is counted too.
        CustomResourcesManager::S().EndInit.Subscribe([this] { ++endInits; });
        engine->Boot(0);
        engine->StepFrames(frames);
    }
    // Called from `configure`, while scene 0 is being built and before the host creates its
    // plugins. A later registration under the same name replaces the one made here.
    void RegisterFakePlugins() {
        for (const char* name : {"VQEvents", "CustomQualitySetup", "EventManager", "VQLoggerConsole"})
            CustomResourcesManager::RegisterPlugin(name, [this, name](GameObject& o) {
                // `name` points to a string literal, so the captured pointer is still good when
                // the creator runs after this loop.
                created.push_back(name);
                o.AddComponent<Plugin>();
            });
    }
    CustomResourcesManager* Host() { return CustomResourcesManager::S().Instance.Get(); }

    testing_support::TempDir assets;
    std::string builds, project;
    // Run does not reset this count; a test with several runs has to set it to 0 before the next
    // one.
    int endInits = 0;
    std::vector<std::string> created;
};

TEST_F(StartUpTest, ValidFilesLoadTheMenuAndSignalOnce) {
    Run();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_EQ(endInits, 1);
    EXPECT_TRUE(CustomResourcesManager::S().isInit);
    EXPECT_TRUE(VQLoggerConsole::S().customCodeIsInit);
    EXPECT_TRUE(log->Contains(LogType::Log, "CustomResourceManager: Starts with plugins:\n    VQ Configs Parser"));
    EXPECT_TRUE(GameObject::Find("Host"));            // kept across the scene change
    EXPECT_TRUE(GameObject::Find("VQConfigsParser"));
    // Further frames in the menu scene would reveal a repeated signal.
    engine->StepFrames(10);
    EXPECT_EQ(endInits, 1);
}

TEST_F(StartUpTest, PluginsAreCreatedInListOrderWithTheConsoleLastAndFailuresSkipped) {
    assets.Write("Resources/CustomCode/Unknown.txt", "");
    Run([this](CustomResourcesManager& host) {
        RegisterFakePlugins();
        // Replaces the fake creator just registered. The exception must end up in the log without
        // stopping the plugins that follow.
        CustomResourcesManager::RegisterPlugin("CustomQualitySetup", [](GameObject&) { throw std::runtime_error("no quality"); });
        host.enableMetrova = false;
    });
    // Of the five listed names, CustomQualitySetup throws, EventManager is switched off through
    // `enableMetrova` and Unknown has no creator, which leaves two.
    EXPECT_EQ(created, (std::vector<std::string>{"VQEvents", "VQLoggerConsole"}));
    EXPECT_TRUE(log->Contains(LogType::Exception, "no quality"));
    EXPECT_TRUE(log->Contains(LogType::Log,
                              "CustomResourceManager: Starts with plugins:\n    VQ Configs Parser\n    VQ Events\n    VQ Logger"));
    EXPECT_TRUE(GameObject::Find("VQEvents"));
    EXPECT_TRUE(GameObject::Find("VQLogger"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
}

TEST_F(StartUpTest, WaitersBeforeDuringAndAfterTheSignalAllRun) {
    std::vector<std::string> order;
    Run([&](CustomResourcesManager&) {
        CustomResourcesManager::isInitPlugin([&] { order.push_back("before"); });
        // Subscribers run while `isInit` is still false. A waiter added from inside one must
        // therefore join the signal in progress, or it would be lost.
        CustomResourcesManager::S().EndInit.Subscribe([&] {
            EXPECT_FALSE(CustomResourcesManager::S().isInit);
            CustomResourcesManager::isInitPlugin([&] { order.push_back("during"); });
        });
    });
    // No frame is stepped before the check, so after the signal the callback has to run within
    // this call.
    CustomResourcesManager::isInitPlugin([&] { order.push_back("after"); });
    EXPECT_EQ(order, (std::vector<std::string>{"before", "during", "after"}));
}

// Three separate reasons keep the next scene from loading: another start-up scene name, a bundle
// loader with a next scene of its own, and the plain switch. Initialisation still ends with one
// signal in each case.
TEST_F(StartUpTest, NoSceneLoadOutsideTheStartUpSceneOrWhenTheBundleLoaderOwnsIt) {
    for (auto configure : std::vector<std::function<void(CustomResourcesManager&)>>{
             [](CustomResourcesManager& h) { h.customCodeSceneName = "Elsewhere"; },
             [](CustomResourcesManager& h) {
                 h.enableAssetBundles = true;
                 h.assetBundlesNextSceneName = "menu";
             },
             [](CustomResourcesManager& h) { h.shouldLoadNextScene = false; }}) {
        endInits = 0;
        Run(configure);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneCustomCode");
        EXPECT_EQ(endInits, 1);
    }
}

TEST_F(StartUpTest, ProjectSwitchesReachTheHostAndItsCopies) {
    // The replacement closes the array and the inner object as before, adds the new keys one level
    // up and then closes the outer object.
    project = With(project, "]}}", R"(]},"debug_mode_for_plugins":["metrova","Unknown"],"custom_code_debug":false,)"
                                   R"("disable_auto_interstitial":true,"enable_vqlogger_console":"no",)"
                                   R"("auto_interstitial_scenes":["Loca_1"]})");
    // Switched on in the scene, so the false value expected below shows that the project file
    // overrides the host's field.
    Run([](CustomResourcesManager& h) { h.debugMenu = true; });
    auto* host = Host();
    EXPECT_TRUE(host->metrovaDebugMode);
    EXPECT_FALSE(host->vqEventsDebugMode);
    EXPECT_FALSE(host->debugMenu);
    EXPECT_FALSE(host->vqEventsAutoInterstitial);
    // The project gives the string "no" here, not a boolean, and that does not turn the console
    // off.
    EXPECT_TRUE(host->enableLogConsole);
    EXPECT_FALSE(host->vqEventsAutoInterstitialScenes);  // automatic interstitials are off
    EXPECT_TRUE(Metrova::EventManager::S().ccDebugMode);
    EXPECT_TRUE(VQLoggerConsole::S().ccEnableConsole);
    EXPECT_FALSE(VQEvents::VQEvents::S().ccAutoInterstitial);
    host->consoleFontSize = 40;  // a change at run time reaches the copy within a frame
    engine->Step(0.01);
    EXPECT_EQ(VQLoggerConsole::S().ccFontSize, 40);
}

TEST_F(StartUpTest, AutomaticInterstitialScenesComeFromTheProjectAndAreShared) {
    project = With(project, "]}}", R"(]},"auto_interstitial_scenes":["Loca_1","menu"]})");
    Run();
    const auto& list = Host()->vqEventsAutoInterstitialScenes;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->name, "Loca_1");
    EXPECT_EQ(VQEvents::VQEvents::S().ccAutoInterstitialScenes, list);
}

TEST_F(StartUpTest, EventConsoleDelaysTheFinishOnlyInTestBuilds) {
    project = With(project, "]}}", R"(]},"event-console":true})");
    builds = With(builds, R"("release")", R"("test")");
    Run(nullptr, 5);
    EXPECT_EQ(endInits, 0);
    engine->StepSeconds(0.25);
    EXPECT_EQ(endInits, 1);

    // `project` still asks for the event console, so the build type alone makes the difference:
    // one frame is now enough, where five were not.
    builds = sdk_test::kBuilds;
    endInits = 0;
    Run(nullptr, 1);
    EXPECT_EQ(endInits, 1);
}

TEST_F(StartUpTest, ABrokenFileStopsEverything) {
    builds = "{";
    // With creators registered, an empty `created` shows that creation was stopped, not that there
    // was nothing to create.
    Run([this](CustomResourcesManager&) { RegisterFakePlugins(); });
    EXPECT_EQ(endInits, 0);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneCustomCode");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(StartUpTest, ASecondHostDestroysItself) {
    Run();
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // be tested afterwards.
    engine::Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<CustomResourcesManager>();
    engine->Step(0.01);
    EXPECT_FALSE(second);
    EXPECT_EQ(Host()->gameObject().name(), "Host");
}

TEST_F(StartUpTest, DebugMenuPagesAndTheNoPluginLabel) {
    Run([](CustomResourcesManager& h) { h.debugMenu = true; });
    engine->Step(0.01);
    ASSERT_TRUE(engine::GUI::FindInLastPass(engine::GUI::Kind::Button, "Metrova"));
    EXPECT_TRUE(engine::GUI::FindInLastPass(engine::GUI::Kind::Box,
                                            "Custom Code Debug Menu\nPlugin: Custom Code\nCurrent Position: Plugins"));
    // The click is handled in a later pass, and the changed page can be checked only once it has
    // been drawn, hence the two frames.
    engine::GUI::Click("Metrova");
    engine->StepFrames(2);
    EXPECT_EQ(Host()->debugMenuState(), CustomResourcesManager::DebugMenuState::Metrova);
    EXPECT_TRUE(Metrova::EventManager::S().ccDebugMenu);
    ASSERT_TRUE(engine::GUI::FindInLastPass(engine::GUI::Kind::Button, "Exit"));
    engine::GUI::Click("Exit");
    engine->StepFrames(2);
    EXPECT_EQ(Host()->debugMenuState(), CustomResourcesManager::DebugMenuState::Main);

    Host()->enableMetrova = false;
    Host()->enableVQEvents = false;
    engine->Step(0.01);
    EXPECT_TRUE(engine::GUI::FindInLastPass(engine::GUI::Kind::Label, "No compatible plugins enabled"));
    EXPECT_FALSE(engine::GUI::FindInLastPass(engine::GUI::Kind::Button, "Metrova"));
    EXPECT_FALSE(engine::GUI::FindInLastPass(engine::GUI::Kind::Button, "VQEvents"));
}

}  // namespace
