/*
 * Drives VQLoggerConsole through whole engine frames with simulated keys, fingers, acceleration
 * and clicks, then inspects the elements of the last GUI pass. MakeConsole writes the shared
 * static settings, adds the component and steps one frame, so an enabled console is already drawn
 * when a test goes on. Logged lines enter the static lists logs and collapsedLogs at once, but
 * their rows show only after another frame. The last test lets the host create the console from
 * project files instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Application.h"
#include "scenes/GameScenes.h"
#include "sdk/ConfigFiles.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/VQLogger.h"
#include "sdk/VQLoggerConsole.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GUI;
using engine::KeyCode;

// A console driven by the start-up settings, as the host makes it, on the default landscape
// screen.
class ConsoleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // The settings are static and are written before the component is added, so that they are in
    // place when it starts. The frame at the end lets it start and draw its first pass.
    VQLoggerConsole* MakeConsole(bool enabled = true) {
        auto& s = VQLoggerConsole::S();
        s.customCodeEnable = true;
        s.ccEnableConsole = enabled;
        s.ccFontSize = 25;
        s.ccToggleKey = KeyCode::BackQuote;
        s.ccShakeAcceleration = 5;
        auto* object = engine::GameObject::Create("VQLogger");
        // The console puts its check image on the renderer of its own object, so the renderer is
        // added first.
        object->AddComponent<engine::SpriteRenderer>();
        console = object->AddComponent<VQLoggerConsole>();
        Frame();
        return console;
    }
    void Frame() { engine->Step(1.0 / 60); }
    // The key is pressed before the step, so the console sees it within that one frame.
    void Press(KeyCode key) {
        engine::Input::PressKey(key);
        Frame();
    }
    void Click(const std::string& text) {
        GUI::Click(text);
        Frame();
        Frame();  // the click answers in the next pass, drawn in the one after
    }
    // Finger 0 through the frames at these points of the GUI (pixels from the upper left), then
    // lifted.
    void FingerAlong(const std::vector<engine::Vector2>& points) {
        // The input counts y from the bottom and the GUI from the top. On a screen 1080 high, a
        // point at y 60 is sent as 1020.
        const float height = static_cast<float>(engine::Screen::height());
        for (const engine::Vector2& p : points) {
            engine::Input::SetFingers({{0, {p.x, height - p.y}}});
            Frame();
        }
        // The lift gets a frame of its own, and the second frame draws what the touch changed.
        engine::Input::SetFingers({});
        Frame();
        Frame();
    }
    bool WindowShown() const { return GUI::FindInLastPass(GUI::Kind::Window, "VQLoggerConsole") != nullptr; }
    // The list's rows of the last pass, top to bottom.
    static std::vector<GUI::Element> Rows() {
        std::vector<GUI::Element> rows;
        // Labels are taken to be rows, so the counts hold only while the console draws its other
        // elements as other kinds.
        for (const auto& e : GUI::LastPass())
            if (e.kind == GUI::Kind::Label) rows.push_back(e);
        return rows;
    }
    static std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (const auto& row : Rows()) texts.push_back(row.text);
        return texts;
    }
    // Call it only while the window is drawn, as the lookup gives null otherwise.
    static engine::Rect Window() { return GUI::FindInLastPass(GUI::Kind::Window, "VQLoggerConsole")->rect; }

    VQLoggerConsole* console = nullptr;
};

TEST_F(ConsoleTest, EnabledByTheStartUpSettingsItShowsAtOnceAndItsKeyTogglesIt) {
    MakeConsole();
    EXPECT_TRUE(console->visible);
    EXPECT_TRUE(WindowShown());

    Press(KeyCode::BackQuote);
    EXPECT_FALSE(console->visible);
    EXPECT_FALSE(WindowShown());
    engine::Debug::Log("while hidden");  // the handler is off while hidden
    EXPECT_TRUE(VQLoggerConsole::S().logs.empty());

    Press(KeyCode::BackQuote);
    EXPECT_TRUE(console->visible);
    engine::Debug::Log("shown again");
    Frame();
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"shown again"});
    Press(KeyCode::Space);  // another key changes nothing
    EXPECT_TRUE(console->visible);
}

TEST_F(ConsoleTest, AShakeTogglesItOnEveryFrameItLastsAndADeviceAtRestDoesNot) {
    MakeConsole();
    // The threshold of 5 is held against the squared length of the acceleration. At rest that is 0
    // + 1 + 0 = 1, which stays below it, while the shake further down gives 4 + 2 = 6, although
    // its plain length is only about 2.45.
    engine::Input::SetAcceleration({0, -1, 0});  // at rest: 1 g²
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(console->visible);

    engine::Input::SetAcceleration({2, std::sqrt(2.0f), 0});  // 6 g²
    // Nothing latches the shake: each frame above the threshold toggles again, so the first hides
    // the console and the second shows it.
    Frame();
    EXPECT_FALSE(console->visible);
    Frame();
    EXPECT_TRUE(console->visible);
    engine::Input::SetAcceleration({0, -1, 0});
    Frame();
    Frame();
    EXPECT_TRUE(console->visible);
}

TEST_F(ConsoleTest, TheWindowFollowsTheScreenAndTheSizeToggle) {
    // Each pass keeps the banner space from the size of the pass before; in portrait the full
    // height settles where it leaves a fifteenth of itself free.
    struct Case {
        int width, height;
        bool half;
        float windowWidth, windowHeight;
    };
    // A margin of 20 on each side leaves 1920 - 40 = 1880 by 1080 - 40 = 1040 in landscape, less a
    // fifteenth of the width for the banner. Half size halves the screen's longer side before the
    // margins: 960 - 40 = 920. In portrait the full height is 1880 * 15 / 16 = 1762.5, since its
    // fifteenth, 117.5, makes up the 1880. The portrait half keeps no banner space.
    const Case cases[] = {
        {1920, 1080, false, 1880, 1040 - 1880.0f / 15},
        {1920, 1080, true, 920, 1040 - 920.0f / 15},
        {1080, 1920, false, 1040, 1880 * 15.0f / 16},
        {1080, 1920, true, 1040, 920},
    };
    for (const Case& c : cases) {
        // A fresh engine run for each case, with the screen size set before the console first
        // draws, so no size or position carries over from the case before.
        StartEngine();
        engine::Application::Facts().screenWidth = c.width;
        engine::Application::Facts().screenHeight = c.height;
        MakeConsole();
        // The button shows the current size, so it is found as FS while full and as 1/2 after the
        // click.
        if (c.half) Click("FS");
        // Since each pass works from the one before, the height closes in on its final value. In
        // portrait the next height is 1880 less a fifteenth of the last, so the error shrinks
        // fifteenfold a frame and thirty frames are ample for the 0.01 tolerance.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(console->windowSize,
                  c.half ? VQLoggerConsole::WindowSize::HalfSize : VQLoggerConsole::WindowSize::FullScreen);
        EXPECT_TRUE(GUI::FindInLastPass(GUI::Kind::Button, c.half ? "1/2" : "FS"));
        const auto window = Window();
        EXPECT_EQ(window.x, 20);
        EXPECT_EQ(window.y, 20);
        EXPECT_NEAR(window.width, c.windowWidth, 0.01) << c.width << "x" << c.height << " half " << c.half;
        EXPECT_NEAR(window.height, c.windowHeight, 0.01) << c.width << "x" << c.height << " half " << c.half;
    }
}

TEST_F(ConsoleTest, TheWindowKeepsWhereItIsDragged) {
    MakeConsole();
    // The drag adds to the resting corner at (20, 20), which gives (50, 35).
    GUI::Drag(VQLoggerConsole::kWindowId, {30, 15});
    Frame();
    Frame();
    EXPECT_EQ(Window().x, 50);
    EXPECT_EQ(Window().y, 35);
}

TEST_F(ConsoleTest, AFingerDragsTheWindowByItsTitleBarAndFlipsItsToggles) {
    MakeConsole();
    FingerAlong({{400, 60}, {415, 70}, {430, 75}});  // the title bar: the top 96 pixels
    // The finger went from (400, 60) to (430, 75), a travel of (30, 15) from the corner at (20,
    // 20).
    EXPECT_EQ(Window().x, 50);
    EXPECT_EQ(Window().y, 35);
    // The title bar now ends at 35 + 96 = 131, so a touch starting at 300 lands below it.
    FingerAlong({{400, 300}, {500, 400}});  // the list does not drag it
    EXPECT_EQ(Window().x, 50);

    const auto* collapse = GUI::FindInLastPass(GUI::Kind::Toggle, " Collapse");
    ASSERT_TRUE(collapse);
    // The rect was read after the drag, so this point, five pixels inside its corner, is where the
    // toggle lies now.
    FingerAlong({{collapse->rect.x + 5, collapse->rect.y + 5}});
    EXPECT_TRUE(console->isCollapsed);
}

TEST_F(ConsoleTest, TheCollapsedViewShowsEachMessageOnceWithItsCountInItsColour) {
    MakeConsole();
    engine::Debug::LogWarning("low water");
    engine::Debug::LogError("hull breach");
    engine::Debug::LogWarning("low water");
    engine::Debug::Log("wind shifts");
    engine::Debug::LogWarning("low water");
    Frame();
    EXPECT_EQ(Rows().size(), 5u);
    const auto* toggle = GUI::FindInLastPass(GUI::Kind::Toggle, " Collapse");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->image, "checkbox_false");
    EXPECT_EQ(toggle->tooltip, "Hide repeated messages.");

    Click(" Collapse");
    EXPECT_TRUE(console->isCollapsed);
    EXPECT_EQ(GUI::FindInLastPass(GUI::Kind::Toggle, " Collapse")->image, "checkbox_true");
    // Five lines collapse into three rows in order of first appearance, each in the colour of its
    // log type.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "low water");
    EXPECT_EQ(rows[0].color, Color::Yellow());
    EXPECT_EQ(rows[1].color, Color::Red());
    EXPECT_EQ(rows[2].color, Color::White());
    // The counts are drawn as boxes beside the rows. The three warnings share one count of 3,
    // though other lines came between them.
    std::vector<std::string> counts;
    for (const auto& e : GUI::LastPass())
        if (e.kind == GUI::Kind::Box) counts.push_back(e.text);
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "1", "1"}));
    // The controls are white whatever colour the last row had.
    EXPECT_EQ(GUI::FindInLastPass(GUI::Kind::Button, "Clear")->color, Color::White());
}

TEST_F(ConsoleTest, StackTracesAndTimestampsReplaceOrLeadTheMessage) {
    MakeConsole();
    console->useTimestamp = true;
    VQLoggerConsole::S().ccUseTimestamp = true;
    // Handed over directly with the stamp already in the text, so the expected row does not depend
    // on the clock.
    VQLogger::HandleLog("[05/14/2019 10:27:00] sails set", "at Sail()", engine::LogType::Log);
    Frame();
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"[05/14/2019 10:27:00] sails set"});
    // The trace takes the place of the whole row, timestamp included.
    Click("StackTrace");
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"at Sail()"});
    EXPECT_EQ(GUI::FindInLastPass(GUI::Kind::Toggle, "StackTrace")->tooltip, "Show log stack traces.");
    // Switched back first, so that the collapsed view shows messages again and only the timestamp
    // is missing.
    Click("StackTrace");
    Click(" Collapse");  // collapsed rows carry no timestamp
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"sails set"});
}

TEST_F(ConsoleTest, TheListHoldsTheLastThirtyLinesAndClearEmptiesBoth) {
    MakeConsole();
    for (int i = 1; i <= 40; ++i) engine::Debug::Log("line " + std::to_string(i));
    Frame();
    const auto texts = RowTexts();
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ(texts.front(), "line 11");
    EXPECT_EQ(texts.back(), "line 40");
    EXPECT_EQ(GUI::FindInLastPass(GUI::Kind::Button, "Clear")->tooltip, "Clear the contents of the console.");

    // Both lists must go, since the collapsed view has a list of its own and would otherwise still
    // show the old messages.
    Click("Clear");
    EXPECT_TRUE(VQLoggerConsole::S().logs.empty());
    EXPECT_TRUE(VQLoggerConsole::S().collapsedLogs.empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ConsoleTest, DisablingDropsTheListsAndEnablingAgainWaitsForTheKeyThenEntersEachLineOnce) {
    MakeConsole();
    engine::Debug::Log("before");
    // The setting is watched while the console runs: one frame after it is turned off, the window
    // and both the old lines and the visible flag are gone without a key press.
    VQLoggerConsole::S().ccEnableConsole = false;
    Frame();
    EXPECT_FALSE(console->visible);
    EXPECT_TRUE(VQLoggerConsole::S().logs.empty());
    EXPECT_FALSE(WindowShown());

    // Enabling only makes the console available again. Two frames pass to show that it does not
    // appear by itself.
    VQLoggerConsole::S().ccEnableConsole = true;
    Frame();
    Frame();
    EXPECT_FALSE(console->visible);
    Press(KeyCode::BackQuote);
    EXPECT_TRUE(console->visible);
    engine::Debug::Log("once");
    // Hiding and showing must leave one log handler in place. A second one would enter the line
    // twice, giving two entries and a count of 2.
    ASSERT_EQ(VQLoggerConsole::S().logs.size(), 1u);
    EXPECT_EQ(VQLoggerConsole::S().collapsedLogs[0].logCount, 1);
}

TEST_F(ConsoleTest, ANotEnabledConsoleNeverShows) {
    // Here the console exists but was disabled from the start, so the key has nothing to toggle.
    MakeConsole(false);
    EXPECT_FALSE(console->visible);
    Press(KeyCode::BackQuote);
    EXPECT_FALSE(console->visible);
    EXPECT_FALSE(WindowShown());
}

TEST_F(ConsoleTest, LightweightItListsTheLinesAtHalfTheScreensWidthWithoutAWindow) {
    auto* object = engine::GameObject::Create("VQLogger");
    console = object->AddComponent<VQLoggerConsole>();
    // Set on the component's own fields, without the static start-up settings that MakeConsole
    // writes.
    console->enableConsole = true;
    console->lightweight = true;
    Frame();
    engine::Debug::Log("bare");
    Frame();
    EXPECT_FALSE(WindowShown());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // Half of the 1920 pixels of the default screen. The font size of 25 below is the console's
    // default, as this test sets none.
    EXPECT_EQ(rows[0].rect.width, 960);
    EXPECT_EQ(rows[0].style.fontSize, 25);
}

TEST_F(ConsoleTest, TheCheckImagesComeFromTheResourcesAndTheTrueOneIsOnTheRendererLast) {
    MakeConsole();
    const auto& s = VQLoggerConsole::S();
    for (const auto& image : {s.checkboxFalseImage, s.checkboxTrueImage}) {
        // The size alone proves little, since a blank image is also 200 by 200. The encoded bytes
        // show that the picture was really loaded.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 200);
        EXPECT_EQ(image->height(), 200);
        EXPECT_FALSE(image->encoded().empty());
    }
    // Both images pass through the one renderer, and the checked one stays on it.
    EXPECT_EQ(console->GetComponent<engine::SpriteRenderer>()->material.mainTexture, s.checkboxTrueImage);

    // Without the resources the images stay blank.
    testing_support::TempDir bare;
    // The folder is changed before StartEngine, so that the new run looks for its resources in the
    // empty one.
    options.assetsDir = bare.path().string();
    StartEngine();
    MakeConsole();
    EXPECT_TRUE(VQLoggerConsole::S().checkboxTrueImage->encoded().empty());
    EXPECT_EQ(VQLoggerConsole::S().checkboxTrueImage->width(), 200);
    EXPECT_TRUE(console->visible);
}

TEST_F(ConsoleTest, ASecondConsoleDestroysItsObject) {
    MakeConsole();
    // A Ref rather than a plain pointer, so that the test can see the object destroyed within the
    // next frame.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    second->AddComponent<VQLoggerConsole>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(VQLoggerConsole::S().Instance.Get(), console);
}

TEST_F(ConsoleTest, TheHostCreatesTheConsoleWhenTheProjectEnablesIt) {
    testing_support::TempDir assets;
    assets.Write("StreamingAssets/vq_builds.txt", sdk_test::kBuilds);
    // Reopens the end of the project text to add the key that switches the console on.
    assets.Write("StreamingAssets/vq_project.txt",
                 sdk_test::With(sdk_test::kProject, "]}}", R"(]},"enable_vqlogger_console":"yes"})"));
    assets.Write("Resources/CustomCode/VQLoggerConsole.txt", "");
    options.assetsDir = assets.path().string();
    StartEngine();
    scenes::InstallGame();
    // Set after InstallGame, so that this short list is in force: a scene holding only the host,
    // then a menu that creates nothing. A VQLogger object found later therefore comes from the
    // host's start-up.
    engine::SceneManager::SetBuildList(
        {{"SceneCustomCode",
          [] { engine::GameObject::Create("Host")->AddComponent<CustomCode::CustomResourcesManager>(); }},
         {"menu", [] {}}});
    engine->Boot(0);
    Frame();
    Frame();
    auto* object = engine::GameObject::Find("VQLogger");
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<engine::SpriteRenderer>());
    console = object->GetComponent<VQLoggerConsole>();
    ASSERT_TRUE(console);
    EXPECT_TRUE(console->visible);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "menu");
    EXPECT_TRUE(WindowShown());
    Press(KeyCode::BackQuote);
    EXPECT_FALSE(console->visible);
}

}  // namespace
