/*
 * Drives the window scheduler by raising requests through the InterstitialEventManager hub and
 * recording which windows it is told to open. The first request of a run belongs to the start
 * item, even when there is none; later ones walk the cycle, skip bought items and open nothing
 * while a cooldown lasts. The launch counter kept in PlayerPrefs decides which start item and
 * cycle apply. ButtonMark and WindowMark raise the same requests from scene objects, subject to a
 * table of keys. A test interested only in cycle items must first use up the start request.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/BlockManager.h"
#include "ads/BlockView.h"
#include "ads/ButtonMark.h"
#include "ads/InterstitialEventManager.h"
#include "ads/InterstitialManager.h"
#include "ads/InterstitialTimerManager.h"
#include "ads/WindowMark.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using namespace ZevaZoz::InterstitialManager;
using engine::GameObject;
using engine::PlayerPrefs;

// A run with the scheduler on its own object; window items named by one letter each, and every
// window the hub is asked to open recorded by its id.
class OfferSchedulerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // Call once after each StartEngine: a second manager in the same run destroys itself, and a
    // second subscription would record each window twice. SetUp leaves this call out so that a
    // test can write PlayerPrefs first.
    void StartScheduler() {
        manager = GameObject::Create("InterstitialManager")->AddComponent<InterstitialManager>();
        InterstitialEventManager::S().onActivateInterstitialWindow.Subscribe(
            [this](InterstitialWindow* window, bool open) {
                if (open) opened.push_back(window ? window->Id() : "null");
            });
        engine->StepFrames(1);
    }
    // Creates an item on first use and returns the same one afterwards, so the interval counts
    // only in the call that creates the letter.
    std::shared_ptr<InterstitialData> Item(char letter, int interval = 60) {
        auto& item = items[letter];
        if (!item) {
            item = std::make_shared<InterstitialData>();
            item->id = std::string(1, letter);
            item->interval = interval;
            item->interstitialWindow = std::make_shared<InterstitialWindow>();
            item->interstitialWindow->id = std::string(1, letter);
        }
        return item;
    }
    InterstitialCyclesData Cycle(const std::string& letters) {
        InterstitialCyclesData cycle;
        for (char c : letters) cycle.interstitialData.push_back(Item(c));
        return cycle;
    }
    // What one request opened: the window's letter, or "-".
    std::string Request() {
        // Only the newest window is returned; a test that must rule out several windows for one
        // request checks the size of opened itself.
        const std::size_t before = opened.size();
        InterstitialEventManager::ShowInterstitial();
        return opened.size() == before ? "-" : opened.back();
    }

    InterstitialManager* manager = nullptr;
    std::map<char, std::shared_ptr<InterstitialData>> items;
    std::vector<std::string> opened;
};

TEST_F(OfferSchedulerTest, RequestsShowTheStartItemOnceThenWalkTheCycle) {
    struct Case {
        const char* name;
        std::string cycle;
        std::string bought;
        char start;  // 0: no start item
        int positionAfterFirst;
        std::vector<std::string> shown;  // per request
    };
    // With B bought, A-B-C gives A, C and then A again, since a walk that reached the end starts
    // over on the next request. A single request does not wrap: from position 1 in A-B, with B
    // bought, it finds nothing, although A at position 0 is still for sale.
    const Case cases[] = {
        {"bought items are skipped", "ABC", "B", 0, 0, {"-", "A", "C", "A", "C"}},
        {"the start item first", "AB", "", 'S', 0, {"S", "A", "B", "A"}},
        {"no wrap-around past a bought tail", "AB", "B", 0, 1, {"-", "-", "-"}},
        {"every item bought", "AB", "AB", 0, 0, {"-", "-"}},
        {"an empty cycle", "", "", 'S', 0, {"S", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        items.clear();
        opened.clear();
        StartScheduler();
        for (char b : c.bought) Item(b)->interstitialWindow->SetIsBought(true);
        InterstitialEventManager::ChangeInterstitialCyclesData({Cycle(c.cycle)});
        if (c.start) InterstitialEventManager::ChangeStartInterstitialData({{0, Item(c.start)}});
        std::vector<std::string> shown{Request()};
        // Set after the first request, which uses up the start item and leaves the cycle alone, so
        // the walk begins at the position under test.
        manager->currentInterstitialDatas = c.positionAfterFirst;
        while (shown.size() < c.shown.size()) shown.push_back(Request());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(InterstitialTimerManager::TimeIsOver()) << "showing starts no cooldown";
    }
}

TEST_F(OfferSchedulerTest, ABoughtStartItemShowsNothingAndStartsItsCooldown) {
    StartScheduler();
    Item('S', 30)->interstitialWindow->SetIsBought(true);
    InterstitialEventManager::ChangeStartInterstitialData({{0, Item('S', 30)}});
    InterstitialEventManager::ChangeInterstitialCyclesData({Cycle("A")});
    EXPECT_EQ(Request(), "-");
    // The bought start item opened nothing yet began its own 30-second cooldown. Refused requests
    // do not prolong it: the one at 29.5 seconds still fails, and the one at 30.5 seconds shows A.
    EXPECT_EQ(Request(), "-") << "within the cooldown";
    engine->StepSeconds(29.5);
    EXPECT_EQ(Request(), "-");
    engine->StepSeconds(1);
    EXPECT_EQ(Request(), "A");
}

TEST_F(OfferSchedulerTest, TheCooldownRunsOnRealTimeAndOnlyAPositiveTimeSetsIt) {
    StartScheduler();
    engine::Time::SetTimeScale(0);  // a paused game
    struct Case {
        int add;
        bool overAfterOneSecond;
    };
    // The positive case comes last because the cooldown it leaves running would spoil the checks
    // for 0 and -5.
    for (const Case& c : {Case{0, true}, Case{-5, true}, Case{2, false}}) {
        InterstitialTimerManager::AddTime(c.add);
        engine->StepSeconds(1);
        EXPECT_EQ(InterstitialTimerManager::TimeIsOver(), c.overAfterOneSecond) << c.add;
    }
    InterstitialTimerManager::AddTime(100);
    // A new time replaces the running one instead of adding to it, even when shorter: 100 and then
    // 30 leaves 30, not 130.
    InterstitialTimerManager::AddTime(30);
    EXPECT_NEAR(InterstitialTimerManager::currentInterstitialCoolDown().RestOfTime(), 30, 0.01);
    Item('A')->AddTime();
    EXPECT_NEAR(InterstitialTimerManager::currentInterstitialCoolDown().RestOfTime(), 60, 0.01);
}

// The launch counter picks the plan entry; a counter written as 0 or less still picks one, and
// a counter at the 32-bit limit stays there.
TEST_F(OfferSchedulerTest, EachLaunchTakesTheNextEntryOfThePlans) {
    struct Case {
        int storedSession, session;
        int startVersion, cycleVersion;
    };
    // The session is the stored value plus one, and each index is session minus one, wrapped into
    // the plan's length without going negative. Stored -5 gives session -4; -5 wraps to 1 in both
    // the two-entry start plan and the three-entry cycle plan. INT_MAX cannot be raised, so its
    // session stays the same.
    for (const Case& c :
         {Case{0, 1, 0, 0}, Case{1, 2, 1, 1}, Case{2, 3, 0, 2}, Case{-1, 0, 1, 2}, Case{-5, -4, 1, 1},
          Case{INT_MAX, INT_MAX, 0, 0}, Case{INT_MIN, INT_MIN + 1, 0, 1}}) {
        SCOPED_TRACE(c.storedSession);
        StartEngine();
        // Written before StartScheduler, because the manager takes and raises the counter as it
        // starts.
        PlayerPrefs::SetInt("Session", c.storedSession);
        StartScheduler();
        EXPECT_EQ(InterstitialManager::Session(), c.session);
        InterstitialEventManager::ChangeStartInterstitialData({{0, Item('S')}, {1, Item('T')}});
        InterstitialEventManager::ChangeInterstitialCyclesData({Cycle("A"), Cycle("B"), Cycle("C")});
        EXPECT_EQ(manager->StartInterstitialConfigVersion(), c.startVersion);
        EXPECT_EQ(manager->InterstitialCycleConfigVersion(), c.cycleVersion);
        EXPECT_EQ(Request(), c.startVersion == 0 ? "S" : "T");
        EXPECT_EQ(Request(), std::string(1, static_cast<char>('A' + c.cycleVersion)));
    }
}

TEST_F(OfferSchedulerTest, ASecondManagerDestroysItselfAndTheFirstKeepsCounting) {
    StartScheduler();
    engine::Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<InterstitialManager>();
    engine->StepFrames(2);
    EXPECT_FALSE(second);
    // The session would be 2 if the second manager had counted a launch before it was destroyed.
    EXPECT_EQ(InterstitialManager::Session(), 1);
    InterstitialEventManager::ChangeInterstitialCyclesData({Cycle("A")});
    Request();
    EXPECT_EQ(Request(), "A");
    EXPECT_EQ(opened.size(), 1u) << "one manager answered";
}

TEST_F(OfferSchedulerTest, ACycleItemWithoutAWindowStopsTheWalkWithAnError) {
    StartScheduler();
    InterstitialCyclesData cycle = Cycle("AB");
    // The copied cycle shares its items with the fixture, so this removes A's window everywhere.
    // The walk stops at A with the position still 0 and does not go on to B, which does have a
    // window.
    cycle.interstitialData[0]->interstitialWindow.reset();
    InterstitialEventManager::ChangeInterstitialCyclesData({cycle});
    Request();
    EXPECT_EQ(Request(), "-");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Нет окна на элементе цикла"));
    EXPECT_EQ(manager->currentInterstitialDatas, 0);
}

TEST_F(OfferSchedulerTest, TwoPlacementsInOneFrameAreBothServed) {
    StartScheduler();
    InterstitialEventManager::ChangeStartInterstitialData({{0, Item('S')}});
    InterstitialEventManager::ChangeInterstitialCyclesData({Cycle("AB")});
    auto table = std::make_shared<MarkData>();
    table->InterstitialKeys = {{"menu", true}};
    for (const char* name : {"First", "Second"}) {
        auto* object = GameObject::Create(name);
        object->AddComponent<engine::Button>();
        object->AddComponent<ButtonMark>()->markInfo = table;
    }
    engine->StepFrames(1);
    engine::FindObjectsOfType<engine::Button>()[0]->Press();
    engine::FindObjectsOfType<engine::Button>()[1]->Press();
    EXPECT_EQ(opened, (std::vector<std::string>{"S", "A"}));
    // Without the reset the next request would show B, as A has just been shown.
    InterstitialEventManager::ResetCycle();
    EXPECT_EQ(Request(), "A");
}

// Marks ask only for a key that is switched on, and a mark whose index lies outside the table
// asks for nothing.
TEST_F(OfferSchedulerTest, AMarkAsksOnlyWhenItsKeyIsOn) {
    StartScheduler();
    InterstitialEventManager::ChangeInterstitialCyclesData({Cycle("A")});
    // Left out, the first mark below would spend the start request and open nothing.
    Request();  // the start request of the run
    auto table = std::make_shared<MarkData>();
    // The index selects a key name, and the switch is then looked up by that name. Index 2 points
    // at an entry that is off, yet its mark asks, because "on" is switched on in entry 0.
    table->InterstitialKeys = {{"on", true}, {"off", false}, {"on", false}};
    struct Case {
        int index;
        std::size_t opens;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{-1, 0}}) {
        opened.clear();
        auto* object = GameObject::Create("Panel");
        // Kept inactive while the table and index are set, since a WindowMark without a delay asks
        // as soon as it is activated.
        object->SetActive(false);
        auto* mark = object->AddComponent<WindowMark>();
        mark->markInfo = table;
        mark->index = c.index;
        object->SetActive(true);
        EXPECT_EQ(opened.size(), c.opens) << c.index;
        engine::Destroy(object);
    }
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "Mark Panel: index 3 lies outside the mark table's 3 keys"));
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "Mark Panel: index -1 lies outside the mark table's 3 keys"));
}

// A delayed mark raises the 5-second input block whether or not its key is on, and asks after
// its delay only while its object stays active.
TEST_F(OfferSchedulerTest, ADelayedMarkBlocksInputForFiveSecondsAndAsksAfterItsDelay) {
    StartScheduler();
    InterstitialEventManager::ChangeStartInterstitialData({{0, Item('S')}});
    auto* block = GameObject::Create("Block");
    block->AddComponent<BlockManager>();
    auto* view = GameObject::Create("View", &block->transform());
    view->SetActive(false);
    block->AddComponent<BlockView>()->view = view;
    auto table = std::make_shared<MarkData>();
    table->InterstitialKeys = {{"off", false}, {"on", true}};
    auto* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* mark = panel->AddComponent<WindowMark>();
    mark->markInfo = table;
    mark->delay = 2;
    engine->StepFrames(1);

    // With game time stopped, the delay and the block must both run on real time. The checks fall
    // at 2.1, 4.9 and 5.1 seconds, on either side of the block's 5-second end.
    engine::Time::SetTimeScale(0);
    panel->SetActive(true);
    EXPECT_TRUE(view->activeSelf());
    engine->StepSeconds(2.1);
    EXPECT_TRUE(opened.empty()) << "the key is off";
    engine->StepSeconds(2.8);
    EXPECT_TRUE(view->activeSelf());
    engine->StepSeconds(0.2);
    EXPECT_FALSE(view->activeSelf());

    panel->SetActive(false);
    mark->index = 1;
    panel->SetActive(true);
    panel->SetActive(false);  // leaves before its delay: nothing is asked
    engine->StepSeconds(3);
    EXPECT_TRUE(opened.empty());
    panel->SetActive(true);
    engine->StepSeconds(1.9);
    EXPECT_TRUE(opened.empty());
    engine->StepSeconds(0.2);
    // Getting S shows that neither the switched-off key nor the cancelled delay used up the start
    // request; otherwise, with no cycle set, nothing would open.
    EXPECT_EQ(opened, std::vector<std::string>{"S"});
}

}  // namespace
