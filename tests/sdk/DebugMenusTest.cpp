/*
 * Plays the debug menus the way a user would: it clicks buttons found in the last GUI pass and
 * checks the layout, titles and captions drawn and the calls that reach the journalled Java side.
 * StartGame boots the game, waits for both plugins and turns the host's menu on; Reopen and Press
 * then lead to a page. A click takes effect in a later pass, so frames are stepped between an
 * action and its check. The last test drives the analytics menu without a host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/VQEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/GUI.h"
#include "platform/system/Application.h"
#include "scenes/GameScenes.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/EventManager.h"
#include "sdk/JavaJournalTest.h"
#include "sdk/VQParseJsonConfig.h"
#include "support/AdDeviceScope.h"
#include "support/TestJavaVm.h"

namespace {

using CustomCode::CustomResourcesManager;
using engine::GUI;
using engine::Rect;
using Strings = std::vector<std::string>;
using Facade = VQEvents::VQEvents;

constexpr double kFrame = 1.0 / 60;
// The host's own page begins with the same words, so TitleBox tells the two apart by the plugin
// name that follows.
constexpr const char* kTitle = "Custom Code Debug Menu\nPlugin: ";

// Changes only what the engine reports as the screen size. A menu that has already been made keeps
// its layout, which the layout test relies on.
void SetScreen(int width, int height) {
    engine::Application::Facts().screenWidth = width;
    engine::Application::Facts().screenHeight = height;
}

// The title box of the plugin page drawn in the last pass, if any.
const GUI::Element* TitleBox() {
    // The result points into the last pass, so fetch it again after stepping a frame instead of
    // keeping it.
    for (const auto& element : GUI::LastPass())
        if (element.kind == GUI::Kind::Box && element.text.starts_with(kTitle) &&
            element.text.find("Plugin: Custom Code") == std::string::npos)
            return &element;
    // Null while the host's own page is shown or no menu is drawn.
    return nullptr;
}

// The page the last pass showed: the title's last line.
std::string ShownPage() {
    const auto* box = TitleBox();
    if (!box) return "";
    // "Current Position: " is 18 characters long, so a title ending in "Current Position: Loot
    // Events" gives "Loot Events". The empty string returned above means that no plugin page is
    // open.
    return box->text.substr(box->text.rfind("Current Position: ") + 18);
}

// The plugin page's captions in the last pass, without the host's Exit.
Strings Captions() {
    // Kept in drawing order, which lets the tests compare the order of the buttons as well as
    // their texts.
    Strings captions;
    for (const auto& element : GUI::LastPass())
        if (element.kind == GUI::Kind::Button && element.text != "Exit") captions.push_back(element.text);
    return captions;
}

// Null when the button was not drawn; callers that go on to read its `rect` count on the page
// being open.
const GUI::Element* ButtonInLastPass(const std::string& text) {
    return GUI::FindInLastPass(GUI::Kind::Button, text);
}

// The game from its start-up scene, with an empty menu scene, on the real JVM: both plugins'
// calls reach the journalled Java stand-ins. The host's debug menu is on.
class DebugMenusTest : public sdk_test::JavaJournalTest {
protected:
    void StartGame(int screenWidth = 1920, int screenHeight = 1080) {
        testing_support::TestJavaVm::ResetStandIn();  // a fresh device: ads not disabled
        StartEngine();
        // Set before Boot, because a menu made during start-up takes its layout from the screen
        // size of that moment.
        SetScreen(screenWidth, screenHeight);
        scenes::InstallGame();
        auto list = scenes::BuildList();
        // Scene 1 is the one loaded after start-up. Emptied, it adds no buttons or native calls of
        // its own to those the tests compare.
        list[1].build = [] {};
        engine::SceneManager::SetBuildList(list);
        engine->Boot(0);
        // The plugins come up over several frames. The loop stops as soon as both are ready and
        // gives up after 20 frames, so the two assertions below are what report a failed start.
        for (int i = 0; i < 20 && !(Facade::S().isInit && Metrova::EventManager::S().Instance); ++i)
            engine->Step(kFrame);
        ASSERT_TRUE(Facade::S().isInit);
        ASSERT_TRUE(Metrova::EventManager::S().Instance);
        Host().debugMenu = true;
        // One frame draws the host's page, so that a test can press a plugin's button straight
        // away.
        engine->Step(kFrame);
    }
    void TearDown() override {
        JavaJournalTest::TearDown();
        testing_support::TestJavaVm::ResetStandIn();  // leave the device as the next test expects it
    }
    // Follows the shared Instance without a check, so it may be used only once the start-up scene
    // has made the host.
    static CustomResourcesManager& Host() { return *CustomResourcesManager::S().Instance; }

    // Taps a button of the last pass; the pass of the next frame runs it.
    void Press(const std::string& text) {
        // ASSERT_TRUE returns from the function it stands in, so Press has to return void, and a
        // missing button ends this one tap and not the whole test.
        ASSERT_TRUE(ButtonInLastPass(text)) << text << " on " << ShownPage();
        GUI::Click(text);
        // The first frame runs the tap and the second draws the page it led to; with one frame,
        // the last pass could still show the old page.
        engine->Step(kFrame);
        engine->Step(kFrame);
    }
    void PressAll(const Strings& path) {
        for (const auto& text : path) Press(text);
    }
    // Leaves the open plugin page through the host's Exit and opens `plugin`'s page.
    void Reopen(const std::string& plugin) {
        // The host's main page has no Exit button, so the first opening after StartGame goes
        // straight to the plugin.
        if (ButtonInLastPass("Exit")) Press("Exit");
        Press(plugin);
    }
    // The journalled calls from `from` on.
    Strings CallsSince(std::size_t from) const {
        // The journal grows during a run, so a test notes its size before an action and passes
        // that in here. A position at or past the end gives an empty list.
        const Strings all = Calls();
        return from < all.size() ? Strings(all.begin() + static_cast<long>(from), all.end()) : Strings{};
    }
};

TEST_F(DebugMenusTest, EachMenuIsLaidOutForTheScreenOfItsMakingAndKeepsThatLayout) {
    struct Screen {
        int width, height;
        // The size of one button. In both layouts it is a sixth of the screen's width by an eighth
        // of its height: 1920 / 6 = 320 and 1080 / 8 = 135.
        int dx, dy;
        // The right half of the screen, three buttons wide and five high: 3 * 320 = 960 and 5 *
        // 135 = 675 in landscape, 3 * 180 = 540 and 5 * 240 = 1200 in portrait.
        Rect menuRect;
        int fontSize;
        // Row 0 is the title, so the fourth button opens row 2 at the left edge, y = 2 * 135 =
        // 270. The fifth stands one column further right, x = 960 + 320 = 1280.
        Rect lootEvents, interstitial;  // the fourth button of "Inner Events", the fifth of "AD API"
    };
    const Screen landscape{
        1920, 1080, 320, 135, {960, 0, 960, 675}, 37, {960, 270, 320, 135}, {1280, 270, 320, 135}};
    const Screen portrait{
        1080, 1920, 180, 240, {540, 0, 540, 1200}, 30, {540, 480, 180, 240}, {720, 480, 180, 240}};
    // The analytics menu is made with its class, at start; the SDK menu at its first opening,
    // after the device turned.
    struct Case {
        Screen atStart, atFirstOpening;
    };
    // Both directions are tried, so neither menu can pass just by using one fixed orientation.
    for (const Case& c : {Case{landscape, portrait}, Case{portrait, landscape}}) {
        SCOPED_TRACE(std::to_string(c.atStart.width) + "x" + std::to_string(c.atStart.height));
        StartGame(c.atStart.width, c.atStart.height);
        // The device turns after the analytics menu was made and before the SDK menu is opened, so
        // from here on the two menus must have different layouts.
        SetScreen(c.atFirstOpening.width, c.atFirstOpening.height);
        for (int turn = 0; turn < 2; ++turn) {  // the second time after turning back
            Reopen("Metrova");
            ASSERT_TRUE(TitleBox());
            EXPECT_EQ(TitleBox()->rect, c.atStart.menuRect);
            EXPECT_EQ(TitleBox()->style.fontSize, c.atStart.fontSize);
            EXPECT_EQ(TitleBox()->style.alignment, engine::TextAnchor::UpperLeft);
            // The first button stands at the left edge of the menu, one row down, below the title
            // line.
            EXPECT_EQ(ButtonInLastPass("Set Custom\nData")->rect,
                      (Rect{c.atStart.menuRect.x, static_cast<float>(c.atStart.dy),
                            static_cast<float>(c.atStart.dx), static_cast<float>(c.atStart.dy)}));
            Press("Inner Events");
            EXPECT_EQ(ButtonInLastPass("Loot Events")->rect, c.atStart.lootEvents);

            Reopen("VQEvents");
            ASSERT_TRUE(TitleBox());
            EXPECT_EQ(TitleBox()->rect, c.atFirstOpening.menuRect);
            EXPECT_EQ(TitleBox()->style.fontSize, c.atFirstOpening.fontSize);
            Press("AD API");
            EXPECT_EQ(ButtonInLastPass("Interstitial")->rect, c.atFirstOpening.interstitial);
            // Turns the device back for the second pass of the loop. The SDK menu then has to keep
            // the layout of its first opening although the screen has changed again.
            SetScreen(c.atStart.width, c.atStart.height);
        }
    }
}

TEST_F(DebugMenusTest, EveryPageShowsItsTitleAndButtonsInOrderAndBackReturnsWhereItCameFrom) {
    struct Case {
        std::string plugin;
        Strings path;  // taps from the main page
        std::string page;
        // Left empty in the cases that check only where "Back" leads; the captions are then not
        // compared.
        Strings captions;
    };
    // "Back" is the first button of the listed pages other than Main. It goes up one page at a
    // time: from Regular Events the first tap returns to Inner Events and the second to Main. The
    // trailing spaces in captions such as "Show " are part of the text drawn.
    const std::vector<Case> cases = {
        {"Metrova", {}, "Main", {"Set Custom\nData", "Generate Events", "Custom Events", "Inner Events"}},
        {"Metrova",
         {"Generate Events"},
         "Generate Events",
         {"Back", "Generate Events\nStart", "Generate Events\nStop"}},
        {"Metrova",
         {"Custom Events"},
         "Custom Events",
         {"Back", "Log Event", "Log Timed Event", "End Timed Event"}},
        {"Metrova",
         {"Inner Events"},
         "Inner Events",
         {"Back", "Regular Events", "Level Events", "Loot Events", "InApp Events"}},
        {"Metrova",
         {"Inner Events", "Regular Events"},
         "Regular Events",
         {"Back", "Start Scene", "Button Click", "Game Over"}},
        {"Metrova",
         {"Inner Events", "Level Events"},
         "Level Events",
         {"Back", "Start Level", "Level Win", "Level Lose"}},
        {"Metrova", {"Inner Events", "Loot Events"}, "Loot Events", {"Back", "Loot Consume", "Loot Append"}},
        {"Metrova",
         {"Inner Events", "InApp Events"},
         "InApp Events",
         {"Back", "InApp Shop\nBtn Click", "InApp Shop\nItem Click", "InApp Purchase\nCompleted",
          "InApp Purchase\nFailed", "InApp Purchase\nCancelled", "InApp Purchase\nRefunded",
          "InApp Purchase\nRestored"}},
        {"Metrova", {"Inner Events", "Regular Events", "Back", "Back"}, "Main", {}},
        {"Metrova", {"Inner Events", "Loot Events", "Back"}, "Inner Events", {}},
        {"VQEvents", {}, "Main", {"Social API", "AD API"}},
        {"VQEvents", {"Social API"}, "Social API", {"Back", "FB API", "VK API"}},
        {"VQEvents",
         {"AD API"},
         "AD API",
         {"Back", "Disable\nAds", "Enable\nCross", "Banner", "Interstitial", "Rewarded"}},
        {"VQEvents",
         {"AD API", "Banner"},
         "Banner",
         {"Back", "Add\nListener ", "Remove\nListener ", "Get\nWidth", "Get\nHeight", "Show\nBanner",
          "Hide\nBanner"}},
        {"VQEvents",
         {"AD API", "Interstitial"},
         "Interstitial",
         {"Back", "Add\nListener ", "Remove\nListener ", "Is Ready", "Show ", "Time After\nInterstitial "}},
        {"VQEvents",
         {"AD API", "Rewarded"},
         "Rewarded",
         {"Back", "Add\nListener ", "Remove\nListener ", "Show ", "Is Ready"}},
        {"VQEvents", {"AD API", "Rewarded", "Back", "Back"}, "Main", {}},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plugin + " " + c.page);
        Reopen(c.plugin);  // the host's Exit resets the menu: each opening starts at the main page
        EXPECT_EQ(ShownPage(), "Main");
        PressAll(c.path);
        EXPECT_EQ(ShownPage(), c.page);
        // The plugin is opened with the button "VQEvents", but its title spells the name "VQ
        // Events", so the two cannot share one string.
        EXPECT_EQ(TitleBox()->text, kTitle + std::string(c.plugin == "Metrova" ? "Metrova" : "VQ Events") +
                                        "\nCurrent Position: " + c.page);
        if (!c.captions.empty()) {
            EXPECT_EQ(Captions(), c.captions);
        }
    }
}

TEST_F(DebugMenusTest, TheBigPagesFillTheirRowsThreeAtATime) {
    struct Case {
        std::string plugin;
        Strings path;
        std::vector<int> perRow;  // buttons in rows 1, 2, 3
    };
    StartGame();
    for (const Case& c :
         {Case{"Metrova", {"Inner Events", "InApp Events"}, {3, 3, 2}}, Case{"VQEvents", {"AD API"}, {3, 3}},
          Case{"VQEvents", {"AD API", "Banner"}, {3, 3, 1}}}) {
        SCOPED_TRACE(c.path.back());
        Reopen(c.plugin);
        PressAll(c.path);
        // The menu is five rows high, the title line included, so a fifth of its height is one
        // row: 675 / 5 = 135 on the default screen.
        const float dy = TitleBox()->rect.height / 5;
        std::vector<int> perRow;
        for (const auto& caption : Captions()) {
            // Dividing by the row height and cutting the fraction gives the row: y = 270 is row 2.
            // Looking buttons up by caption works because no caption occurs twice on these pages.
            const auto row = static_cast<std::size_t>(ButtonInLastPass(caption)->rect.y / dy);
            ASSERT_GE(row, 1u) << caption;  // the title line holds no button
            // Grows the list as lower rows turn up. A row left without buttons would stay at 0 and
            // make the comparison fail.
            if (perRow.size() < row) perRow.resize(row);
            ++perRow[row - 1];
        }
        // "Back" counts too: InApp Events has eight buttons, hence 3 + 3 + 2, and Banner has
        // seven, hence 3 + 3 + 1.
        EXPECT_EQ(perRow, c.perRow);
    }
}

// Walks a table of buttons through one started game and compares what the Java side journals for
// each tap. An entry is the method's name, a space and its arguments as a JSON array, so a call
// without arguments ends in "[]".
TEST_F(DebugMenusTest, EachActionButtonMakesItsFixedCallsOfTheNativeSide) {
    struct Case {
        std::string plugin;
        Strings path;
        std::string button;
        Strings calls;             // journalled, in order
        std::string logPart = "";  // a log line holding this, when not ""
    };
    const char* sets =
        R"(generateSetCustomData [{"own_gold":"1000","player_level":"11","player_name":"username"}])";
    // Ends with the bracket that closes the argument array, so it completes a text that starts
    // with the method and the event name.
    const std::string pairs = R"({"key1":"value1","key2":"value2"}])";
    const Strings custom{"Custom Events"}, regular{"Inner Events", "Regular Events"},
        level{"Inner Events", "Level Events"}, loot{"Inner Events", "Loot Events"},
        inApp{"Inner Events", "InApp Events"};
    const Strings social{"Social API"}, ads{"AD API"}, banner{"AD API", "Banner"},
        interstitial{"AD API", "Interstitial"}, rewarded{"AD API", "Rewarded"};
    // The start of the log line for both social profiles. The text looked for in the first case
    // stops just before the value of the age, which the test leaves open.
    const char* profile = R"(VQEvents: json social: {"gender":)";
    // clang-format off
    const std::vector<Case> cases = {
        {"Metrova", {}, "Set Custom\nData", {sets}},
        {"Metrova", custom, "Log Event", {R"(generateLogEvent ["LogEvent",)" + pairs}},
        {"Metrova", custom, "Log Timed Event", {R"(generateLogTimedEvent ["TestTimedEvent",)" + pairs}},
        {"Metrova", custom, "End Timed Event", {R"(generateEndTimedEvent ["TestTimedEvent"])"}},
        {"Metrova", regular, "Start Scene", {R"(generateStartSceneEvent [404,"TestScene"])"}},
        {"Metrova", regular, "Button Click", {R"(generateButtonClickEvent ["TestClick"])"}},
        {"Metrova", regular, "Game Over", {R"(generateGameOverEvent ["TestMode"])"}},
        {"Metrova", level, "Start Level", {R"(generateStartLevelEvent ["TestLevel","TestMode"])"}},
        {"Metrova", level, "Level Win", {R"(generateWinLevelEvent ["TestLevel","TestMode"])"}},
        {"Metrova", level, "Level Lose", {R"(generateLevelLoseEvent ["TestLevel","TestMode"])"}},
        {"Metrova", loot, "Loot Consume", {R"(generateLootConsumeEvent ["TestLoot","waste_of_money",666])"}},
        {"Metrova", loot, "Loot Append", {R"(generateLootAppendEvent ["TestLoot",777])"}},
        {"Metrova", inApp, "InApp Shop\nBtn Click", {"generateInAppShopButtonClickEvent []"}},
        {"Metrova", inApp, "InApp Shop\nItem Click",
         {R"(generateInAppItemButtonClickEvent ["TestNameInApp","TestInappID"])"}},
        {"Metrova", inApp, "InApp Purchase\nCompleted",
         {R"(generateInAppPurchaseCompletedEvent ["TestInappID"])"}},
        {"Metrova", inApp, "InApp Purchase\nFailed",
         {R"(generateInAppPurchaseFailedEvent ["TestInappID"])"}},
        {"Metrova", inApp, "InApp Purchase\nCancelled",
         {R"(generateInAppPurchaseCanceledEvent ["TestInappID"])"}},
        {"Metrova", inApp, "InApp Purchase\nRefunded",
         {R"(generateInAppPurchaseRefundedEvent ["TestInappID"])"}},
        {"Metrova", inApp, "InApp Purchase\nRestored", {"generateInAppPurchaseRestoredEvent [true]"}},
        // The profiles only go to the log.
        {"VQEvents", social, "FB API", {},
         profile + std::string(R"("male","birthday":"2000:10:02","marital_status":"single","age":")")},
        {"VQEvents", social, "VK API", {},
         profile + std::string(R"("female","birthday":"1990:02:20","marital_status":"actively searching")")},
        // The device disables ads at the first request; the second finds them disabled.
        {"VQEvents", ads, "Disable\nAds",
         {"isAdDisabled []", R"(disableAd ["VQEvents","AdDisabledMessageHandler"])"}},
        {"VQEvents", ads, "Disable\nAds", {"isAdDisabled []"}, "VQEvents: Ad is already disabled"},
        {"VQEvents", ads, "Enable\nCross", {R"(enableCross ["VQEvents","onCrossClicked"])"}},
        {"VQEvents", banner, "Add\nListener ", {R"(addAdListener ["VQEvents","banner"])"}},
        {"VQEvents", banner, "Remove\nListener ", {R"(removeAdListener ["VQEvents","banner"])"}},
        {"VQEvents", banner, "Get\nWidth", {"getBannerWidth []"}},
        {"VQEvents", banner, "Get\nHeight", {"getBannerHeight []"}},
        {"VQEvents", banner, "Show\nBanner", {"setBannerVisible [true]"}},
        {"VQEvents", banner, "Hide\nBanner", {"setBannerVisible [false]"}},
        {"VQEvents", interstitial, "Add\nListener ", {R"(addAdListener ["VQEvents","interstitial"])"}},
        {"VQEvents", interstitial, "Remove\nListener ", {R"(removeAdListener ["VQEvents","interstitial"])"}},
        {"VQEvents", interstitial, "Is Ready", {"isInterstitialReady []"}},
        {"VQEvents", interstitial, "Show ", {"showInterstitial []"}},
        {"VQEvents", interstitial, "Time After\nInterstitial ", {"timeAfterInterstitial []"}},
        {"VQEvents", rewarded, "Add\nListener ", {R"(addAdListener ["VQEvents","rewardedVideo"])"}},
        {"VQEvents", rewarded, "Remove\nListener ", {R"(removeAdListener ["VQEvents","rewardedVideo"])"}},
        {"VQEvents", rewarded, "Show ", {"isRewardedVideoReady []", "showRewardedVideo []"}},
        {"VQEvents", rewarded, "Is Ready", {"isRewardedVideoReady []"}},
    };
    // clang-format on
    StartGame();
    // The cases share one game and one device, so what an earlier case changes is still in force
    // for the later ones, and moving rows can change the expected calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plugin + " " + c.button);
        Reopen(c.plugin);
        PressAll(c.path);
        ASSERT_TRUE(ButtonInLastPass(c.button));
        // Taken once the page is open, so calls made on the way there do not count towards the
        // button. The log is cleared at the same point for the same reason.
        const std::size_t before = Calls().size();
        log->Clear();
        GUI::Click(c.button);
        // A single frame runs the tap. The comparison comes before the further frames in which the
        // device's answers arrive.
        engine->Step(kFrame);
        EXPECT_EQ(CallsSince(before), c.calls);
        if (!c.logPart.empty()) {
            bool logged = false;
            // Looks for a part of a line, since `logPart` holds only the beginning or the telling
            // piece of the message.
            for (const auto& line : log->lines()) logged |= line.text.find(c.logPart) != std::string::npos;
            EXPECT_TRUE(logged);
        }
        engine->StepFrames(2);  // the device's answers arrive
    }
}

TEST_F(DebugMenusTest, TheRewardedShowButtonOnlyAsksWhenNoVideoIsReady) {
    // Made before StartGame and alive until the test ends, so the setting covers the start as well
    // as the tap.
    testing_support::AdDeviceScope none("none");
    StartGame();
    Press("VQEvents");
    PressAll({"AD API", "Rewarded"});
    const std::size_t before = Calls().size();
    Press("Show ");
    // With a video ready, the same button journals "showRewardedVideo []" after this question;
    // here the question must be the only call.
    EXPECT_EQ(CallsSince(before), Strings{"isRewardedVideoReady []"});
}

TEST_F(DebugMenusTest, TheGeneratorButtonsStartAndStopRandomReportsOfTheStartedManager) {
    StartGame();
    Press("Metrova");
    Press("Generate Events");
    // Counted after the generator page is open, so that reports made while starting the game are
    // left out.
    const std::size_t before = Calls().size();
    Press("Generate Events\nStart");
    engine->StepSeconds(0.6);
    const std::size_t running = Calls().size();
    // The reports are random, so the test asks for a minimum of two in 0.6 seconds and not for an
    // exact number.
    EXPECT_GE(running, before + 2);
    Press("Generate Events\nStop");
    // Press has already stepped the frame that runs the stop, so a report sent just before it is
    // part of this count.
    const std::size_t stopped = Calls().size();
    // Longer than the 0.6 seconds that were enough for two reports, so a generator still running
    // would show.
    engine->StepSeconds(1);
    EXPECT_EQ(Calls().size(), stopped);
}

TEST_F(DebugMenusTest, TheHostsExitClosesThePluginMenuWhichOpensAtMainAgainWithOneMoreEntry) {
    StartGame();
    struct Case {
        std::string plugin;
        // A function and not a number, because the size is read again after the exit. It also
        // hides that the two plugins keep their menus in different classes.
        std::function<std::size_t()> stackSize;
        std::function<bool()> switchOn;  // the plugin's own debug-menu switch
    };
    for (const Case& c : {Case{"Metrova", [] { return Metrova::EventManager::S().newMenu->stackCalls.size(); },
                               [] { return Metrova::EventManager::S().Instance->DebugMenu; }},
                          Case{"VQEvents", [] { return Facade::S().newMenu->stackCalls.size(); },
                               [] { return Facade::S().Instance->DebugMenu; }}}) {
        SCOPED_TRACE(c.plugin);
        Reopen(c.plugin);
        // Leaves Main first; otherwise the check that the menu opens at Main again would prove
        // nothing.
        Press(c.plugin == "Metrova" ? "Inner Events" : "AD API");
        const std::size_t open = c.stackSize();
        Press("Exit");
        EXPECT_EQ(Host().debugMenuState(), CustomResourcesManager::DebugMenuState::Main);
        // Closing adds one entry to the stack of pages and does not empty it.
        EXPECT_EQ(c.stackSize(), open + 1);
        engine->StepFrames(2);  // the plugins take the host's switches again every frame
        EXPECT_FALSE(c.switchOn());
        Press(c.plugin);
        EXPECT_EQ(ShownPage(), "Main");
    }
}

// Without the start-up host the analytics manager draws its own menu while its switch is on.
class AnalyticsMenuTest : public sdk_test::JavaJournalTest {};

// Goes through three stages: the menu works while the manager is held back, a tap made in that
// time reaches no native call, and the properties it set go out once the manager starts.
TEST_F(AnalyticsMenuTest, UserPropertiesSetBeforeTheManagerStartedAreSentWhenItStarts) {
    StartEngine();
    // The single scene is empty, so there is no host that would copy its own switches over the
    // ones set here.
    engine::SceneManager::SetBuildList({{"first", [] {}}});
    engine->Boot(0);
    // A configuration reader that has not read yet holds the manager's start.
    auto* reader = engine::GameObject::Create("VQConfigsParser");
    // Deactivated before the component is added, so the reader cannot begin its work until
    // SetActive(true) further down.
    reader->SetActive(false);
    // Filled in by hand while the reader is inactive, so that the manager has a reader to wait
    // for.
    VQConfigsParser::VQParseJsonConfig::S().instance =
        reader->AddComponent<VQConfigsParser::VQParseJsonConfig>();
    auto* manager = engine::GameObject::Create("Metrova")->AddComponent<Metrova::EventManager>();
    // Without a host, the manager's own switch has to be set directly for its menu to be drawn.
    manager->DebugMenu = true;
    engine->StepFrames(2);
    // The shared Instance is still empty although the menu is already drawn, which shows that
    // drawing does not depend on the manager having started.
    ASSERT_FALSE(Metrova::EventManager::S().Instance);
    ASSERT_EQ(ShownPage(), "Main");

    GUI::Click("Set Custom\nData");
    engine->StepFrames(2);
    // The tap was handled in the frames above, but its properties are held and nothing has reached
    // Java yet.
    EXPECT_TRUE(Calls().empty());
    reader->SetActive(true);
    engine->StepFrames(2);
    ASSERT_TRUE(Metrova::EventManager::S().Instance);
    // The scene report went out before the start and was lost there; the held set is sent.
    EXPECT_EQ(
        Calls(),
        Strings{
            R"(generateSetCustomData [{"own_gold":"1000","player_level":"11","player_name":"username"}])"});

    // With the switch off and no host page behind it, no title box is left, so ShownPage gives the
    // empty string.
    manager->CloseDebugMenu();
    engine->Step(kFrame);
    EXPECT_EQ(ShownPage(), "");
}

}  // namespace
