/*
 * Boots the game from its first scene and drives the menu with clicks and key presses, judging the
 * outcome by which objects are shown and what their texts say. Tests wait by stepping frames until
 * a condition holds, with a frame limit so that a missing result fails instead of hanging. They
 * cover the menu's language, the way into the battle, sound settings kept over a restart, and the
 * back key. Each boot starts a new record of the scenes opened, which the battle test compares as
 * a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::SystemLanguage;

// The whole game in-process: the build list of the app, booted from the start-up scene.
class GameTest : public testing_support::EngineTest {
protected:
    void Boot(SystemLanguage language = SystemLanguage::English) {
        StartEngine();
        // Set after the engine starts and before the boot, so the first scene already runs in this
        // language.
        engine::Application::Facts().systemLanguage = language;
        scenes::InstallGame();
        // A test may boot twice, and names from the first run would otherwise stay in the list.
        opened.clear();
        // Subscribing before the boot lets the start-up scene be recorded too; it is the first
        // name the battle test expects.
        SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { opened.push_back(scene.name); });
        engine->Boot(0);
    }

    // The condition is tested before each step, so one that already holds costs no frame. It is
    // called once more for the result, which also catches a condition met by the last step, so it
    // must bear repeated calls. The default of 600 frames is ten seconds of game time.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step(1.0 / 60);
        return done();
    }

    // A misspelt path gives the same false as a hidden object, so a negative check says nothing
    // about the spelling.
    static bool Shows(const std::string& path) { return GameObject::Find(path) != nullptr; }

    // The text at `path` once it is shown, or "" while hidden.
    static std::string TextAt(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        // A missing object, one without a Text and a disabled Text all end up as "", which lets
        // BootToMenu wait for the caption with a single test.
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text && text->enabled() ? text->text : "";
    }

    void BootToMenu(SystemLanguage language = SystemLanguage::English) {
        Boot(language);
        ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Play") && Shows("Canvas/Settings"); }));
        ASSERT_TRUE(StepUntil([] { return !TextAt("Canvas/Play/Text").empty(); }));
        engine->StepFrames(1);  // the menu's own watch on the localizer looks once more
    }

    // Returns void because ASSERT_TRUE can only be used in a function that does.
    void Click(const std::string& path) {
        ASSERT_TRUE(engine::UI::Click(path)) << path;
        engine->StepFrames(2);  // the panel's texts localize in their first frames
    }

    struct Caption {
        std::string path, english, russian;
    };
    const std::vector<Caption> menuCaptions{
        {"Canvas/Title", "Naval Battle", "Морской бой"},
        {"Canvas/Play/Text", "Play", "Играть"},
        {"Canvas/Settings/Text", "Settings", "Настройки"},
    };
    // The two switches are expected to read "on", so these captions hold only while neither sound
    // nor music has been turned off.
    const std::vector<Caption> panelCaptions{
        {"Canvas/SettingsPanel/Caption", "Settings", "Настройки"},
        {"Canvas/SettingsPanel/SoundEnabled/Text", "Sound: on", "Звук: вкл."},
        {"Canvas/SettingsPanel/MusicEnabled/Text", "Music: on", "Музыка: вкл."},
        {"Canvas/SettingsPanel/Back/Text", "Back", "Назад"},
    };

    // Every caption of the menu and its settings panel, in one language.
    void ExpectCaptions(bool russian) {
        for (const Caption& c : menuCaptions)
            EXPECT_EQ(TextAt(c.path), russian ? c.russian : c.english) << c.path;
        // The panel takes the place of the menu, so the menu's captions have to be read before
        // this click.
        Click("Canvas/Settings");
        EXPECT_FALSE(Shows("Canvas/Play"));
        for (const Caption& c : panelCaptions)
            EXPECT_EQ(TextAt(c.path), russian ? c.russian : c.english) << c.path;
        Click("Canvas/SettingsPanel/Back");
        EXPECT_FALSE(Shows("Canvas/SettingsPanel"));
        EXPECT_TRUE(Shows("Canvas/Play"));
    }

    std::vector<std::string> opened;
};

// GameTest already brings the test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class GameLanguageTest : public GameTest, public ::testing::WithParamInterface<SystemLanguage> {};

TEST_P(GameLanguageTest, TheMenuShowsPlayAndSettingsInTheDevicesLanguage) {
    BootToMenu(GetParam());
    ExpectCaptions(GetParam() == SystemLanguage::Russian);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameLanguageTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::Russian),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a language added to the list needs a name made of them.
                             return std::string(engine::SystemLanguageName(info.param));
                         });

TEST_F(GameTest, PlayArrivesInTheBattleSceneThroughTheLoadingScene) {
    BootToMenu();
    // Play is offered once the hangar's camera has reached the chosen ship.
    ASSERT_TRUE(StepUntil([] { return engine::UI::FindButton("Canvas/Play")->IsInteractable(); }));
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "loading"; }));
    // A failure here does not end the test, so the way on to the battle is still checked.
    EXPECT_TRUE(StepUntil([] { return TextAt("Canvas/Caption") == "Loading..."; }, 3));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    // Comparing the whole list also catches a scene that is loaded twice or out of order.
    EXPECT_EQ(opened, (std::vector<std::string>{"SceneCustomCode", "menu", "loading", "Loca_1"}));
}

TEST_F(GameTest, SoundSettingsOfOneRunAreReadInTheNext) {
    BootToMenu();
    Click("Canvas/Settings");
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundEnabled"));  // a fresh install has sound and music on
    EXPECT_FALSE(Shows("Canvas/SettingsPanel/SoundDisabled"));
    Click("Canvas/SettingsPanel/SoundEnabled");
    Click("Canvas/SettingsPanel/MusicEnabled");
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundDisabled"));
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/MusicDisabled"));
    EXPECT_EQ(TextAt("Canvas/SettingsPanel/SoundDisabled/Text"), "Sound: off");

    // Stands for closing the app: what the next boot knows of the switches must have come through
    // the store.
    StopEngine();
    BootToMenu();
    // Read before the settings panel is opened, so the panel cannot be what put these values in
    // place.
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    Click("Canvas/Settings");
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundDisabled"));
    EXPECT_FALSE(Shows("Canvas/SettingsPanel/SoundEnabled"));
    Click("Canvas/SettingsPanel/SoundDisabled");
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundEnabled"));
}

TEST_F(GameTest, TheBackKeyInTheSettingsClosesThePanelWithTheMenuReturningToNormal) {
    BootToMenu();
    Click("Canvas/Settings");
    ASSERT_TRUE(Shows("Canvas/SettingsPanel"));
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2);
    EXPECT_TRUE(Shows("Canvas/Play"));
    EXPECT_TRUE(Shows("Canvas/Settings"));
    EXPECT_FALSE(Shows("Canvas/SettingsPanel"));
    // The press that closes the panel must not also ask the application to quit.
    EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
