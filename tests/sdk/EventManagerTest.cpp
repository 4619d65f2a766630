/*
 * Drives the analytics facade EventManager against a running engine and a JVM, and checks two
 * records after each step: the Java calls returned by Calls() and the log lines kept in log. The
 * fixture boots a scene without an analytics object, so each test chooses what is called before
 * StartAnalytics and what after it. That moment matters, because custom events and user properties
 * are held until start, while typed reports made earlier are lost. Calls() grows through a test,
 * whereas log->Clear() empties just the log, so expected call lists include the scene report made
 * at start. Frames are stepped by hand, which makes the watchers, the replay and the event
 * generator act at known points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "sdk/AndroidBridge.h"
#include "sdk/EventManager.h"
#include "sdk/JavaJournalTest.h"
#include "sdk/NativeBridge.h"

namespace {

using engine::GameObject;
using engine::LogType;
using engine::SceneManager;
using Metrova::EventManager;
using Metrova::StringDictionary;
using testing::HasSubstr;
using Data = EventManager::Data;
using Strings = std::vector<std::string>;

// The scene report that start itself makes: build index 0 and name "first". It follows the replay
// of held calls, so it closes the expected list when nothing is called after start.
constexpr const char* kFirstScene = R"(generateStartSceneEvent [0,"first"])";

// Returns a shared pointer because the facade works on the caller's own dictionary: a test that
// keeps the pointer can see keys being trimmed from it, or add a key after the call.
Data Dict(std::initializer_list<StringDictionary::Entry> entries) {
    return std::make_shared<StringDictionary>(entries);
}

// Keys prefix0 .. prefix(n-1), inserted in that order.
Data Keys(const std::string& prefix, int n) {
    // Insertion order matters here, since the key limit drops the oldest keys first. The order in
    // which the journal prints them is a different one, see JournalMap.
    auto data = std::make_shared<StringDictionary>();
    for (int i = 0; i < n; ++i) data->Set(prefix + std::to_string(i), "v");
    return data;
}

// The JSON object the journal shows for keys prefix<from> .. prefix<to - 1> (sorted, as it writes maps).
std::string JournalMap(const std::string& prefix, int from, int to) {
    // The map sorts keys as text, not as numbers: prefix t with the range 4 to 12 gives t10, t11,
    // t4, t5 and so on up to t9. The value must stay the same "v" that Keys stores.
    std::map<std::string, std::string> sorted;
    for (int i = from; i < to; ++i) sorted[prefix + std::to_string(i)] = "v";
    engine::JsonValue::Dictionary object(sorted.begin(), sorted.end());
    // Serialising with the engine's own writer spares the tests from spelling out eight or twelve
    // pairs by hand.
    return engine::Json::Serialize(engine::JsonValue(std::move(object)));
}

// A run with two plain scenes whose analytics calls reach the Java stand-in on a real JVM.
class AnalyticsTest : public sdk_test::JavaJournalTest {
protected:
    // The build list has to be set before Boot(0), which enters the scene at index 0. Clearing the
    // log last removes what booting wrote, so a test can compare Lines() from its first call on.
    // The scene functions are empty, so no scene brings an analytics object of its own.
    void SetUp() override {
        JavaJournalTest::SetUp();
        StartEngine();
        SceneManager::SetBuildList({{"first", [] {}}, {"second", [] {}}});
        engine->Boot(0);
        log->Clear();
    }

    // The analytics object; it starts within the next frame, since the packaged configuration
    // reads at once, and reports the scene in that frame.
    EventManager* StartAnalytics(bool debugMode = false) {
        auto* manager = GameObject::Create("Metrova")->AddComponent<EventManager>();
        // Set before the frame below, because start runs inside that frame and its replayed calls
        // and scene report must already see the flag.
        manager->DebugMode = debugMode;
        // This one frame runs the start: held calls go out, then the scene is reported. The
        // returned pointer is not owned by the test; the component belongs to its game object.
        engine->Frame();
        return manager;
    }

    // The log lines written since the last Clear, of every level.
    Strings Lines() const {
        // Levels are dropped here, so comparing Lines() checks text and order; Count and
        // log->Contains check the level.
        Strings texts;
        for (const auto& line : log->lines()) texts.push_back(line.text);
        return texts;
    }
    int Count(LogType type) const {
        int n = 0;
        // The comparison adds 1 for a line of the wanted level and 0 for another.
        for (const auto& line : log->lines()) n += line.type == type;
        return n;
    }
};

// Shows the three fates of a call made before start: custom events queue up in call order, user
// properties keep just the last set, and typed reports such as StartScene are not held at all.
TEST_F(AnalyticsTest, HeldCallsAreSentAtStartInCallOrderThenTheLastUserProperties) {
    EventManager::StartScene(7, "early");
    EventManager::LogTimedEvent("a");
    EventManager::EndTimedEvent("a");
    EventManager::LogEvent("b", Dict({{"k", "v"}}));
    EventManager::SetCustomData(Dict({{"p", "1"}}));
    // Replaces the held set instead of merging with it, so p does not reach Java. The set is also
    // sent after event c, although it was given before it.
    EventManager::SetCustomData(Dict({{"q", "2"}}));
    EventManager::LogEvent("c");
    // A typed report before start is written and lost; the custom ones are held without a line.
    EXPECT_EQ(Lines(), Strings{"Metrova: StartScene, sceneName=early, sceneID=7"});
    // Drops the early StartScene line, so the later comparison holds what start writes and nothing
    // else.
    log->Clear();

    StartAnalytics();
    EXPECT_EQ(Calls(), (Strings{R"(generateLogTimedEvent ["a"])", R"(generateEndTimedEvent ["a"])",
                                R"(generateLogEvent ["b",{"k":"v"}])", R"(generateLogEvent ["c"])",
                                R"(generateSetCustomData [{"q":"2"}])", kFirstScene}));
    // A held call writes its line when it is sent, not when it is made, so the five held lines
    // appear here, followed by the scene's.
    EXPECT_EQ(Lines(), (Strings{"Metrova: LogTimedEvent, with name: a", "Metrova: EndTimedEvent: a",
                                R"(Metrova: LogEvent, with name: b, data: {"k":"v"})",
                                "Metrova: LogEvent, with name: c", R"(Metrova: SetCustomData  : {"q":"2"})",
                                "Metrova: StartScene, sceneName=first, sceneID=0"}));
    // Further frames must not replay the queue or report the same scene again: four events, one
    // property set and one scene report make 6 calls.
    engine->StepFrames(3);
    EXPECT_EQ(Calls().size(), 6u);
}

// The limit is eight keys and trimming changes the caller's own dictionary. When it happens
// depends on the call: SetCustomData trims at once, LogTimedEvent trims when the event is really
// sent, and LogEvent does not trim.
TEST_F(AnalyticsTest, TheKeyLimitKeepsTheEightNewestKeysOfUserPropertiesAndTimedEvents) {
    // Ten keys are two over the limit, so p0 and p1 go, with one warning for each removed key.
    const Data properties = Keys("p", 10);
    EventManager::SetCustomData(properties);  // trimmed at once, before start as well
    EXPECT_EQ(properties->Count(), 8u);
    EXPECT_FALSE(properties->ContainsKey("p1"));
    EXPECT_EQ(Lines(), (Strings{"Был удален эвент: p0", "Был удален эвент: p1"}));
    EXPECT_EQ(Count(LogType::Warning), 2);

    // Twelve keys are four over, so t0 to t3 go at start. This also tells insertion order from
    // text order: sorted as text, the first four would be t0, t1, t10 and t11.
    const Data held = Keys("t", 12);
    EventManager::LogTimedEvent("held", held);
    EXPECT_EQ(held->Count(), 12u);  // held whole until start
    // Drops the two warnings about p0 and p1, so the count further down begins with the trimming
    // done at start.
    log->Clear();
    StartAnalytics();
    EXPECT_EQ(held->Count(), 8u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(log->Contains(LogType::Warning, "Был удален эвент: t" + std::to_string(i)));

    // Twelve keys on a plain event stay untouched, eight on a timed event sit exactly at the limit
    // and stay, and nine lose the oldest one.
    const Data plain = Keys("e", 12), eight = Keys("x", 8), nine = Keys("n", 9);
    EventManager::LogEvent("plain", plain);
    EventManager::LogTimedEvent("eight", eight);
    EventManager::LogTimedEvent("nine", nine);  // trimmed at once now
    EXPECT_EQ(plain->Count(), 12u);
    EXPECT_EQ(eight->Count(), 8u);
    EXPECT_EQ(nine->Count(), 8u);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Был удален эвент: n0"));
    // Four warnings for t0 to t3 and one for n0. The held properties add none at start, since they
    // were already cut to eight.
    EXPECT_EQ(Count(LogType::Warning), 5);

    // The ranges are the surviving keys: 4 to 12 for t, 2 to 10 for p, 1 to 9 for n, and the full
    // range for e and x.
    EXPECT_EQ(Calls(), (Strings{"generateLogTimedEvent [\"held\"," + JournalMap("t", 4, 12) + "]",
                                "generateSetCustomData [" + JournalMap("p", 2, 10) + "]", kFirstScene,
                                "generateLogEvent [\"plain\"," + JournalMap("e", 0, 12) + "]",
                                "generateLogTimedEvent [\"eight\"," + JournalMap("x", 0, 8) + "]",
                                "generateLogTimedEvent [\"nine\"," + JournalMap("n", 1, 9) + "]"}));
}

// The reserved key check comes before every other effect of the call: the caller gets
// std::invalid_argument, and the dictionary, the log and the held queue stay as they were.
TEST_F(AnalyticsTest, AReservedKeyThrowsAndNothingIsTrimmedHeldSentOrWritten) {
    struct Case {
        std::function<void(const Data&)> call;
        Data data;
        // The key the error text must name, which matters when a dictionary holds more than one
        // reserved key.
        std::string key;
    };
    // Eleven keys, three over the limit, with the reserved one added last. If trimming ran before
    // the check, three old keys would be gone when the exception arrives.
    auto overTheLimit = [] {
        Data data = Keys("k", 10);
        data->Set("end_timed_event", "1");
        return data;
    };
    // A function instead of a list, so each round builds new dictionaries and cannot be affected
    // by what the round before did to them. In the first case both reserved keys are present and
    // custom_event_name is the one reported, although it was inserted second.
    auto cases = [&overTheLimit] {
        return std::vector<Case>{
            {[](const Data& d) { EventManager::LogEvent("x", d); },
             Dict({{"end_timed_event", "1"}, {"custom_event_name", "2"}}), "custom_event_name"},
            {[](const Data& d) { EventManager::LogTimedEvent("x", d); },
             Dict({{"a", "1"}, {"end_timed_event", "2"}}), "end_timed_event"},
            {[](const Data& d) { EventManager::SetCustomData(d); }, Dict({{"custom_event_name", "1"}}),
             "custom_event_name"},
            {[](const Data& d) { EventManager::SetCustomData(d); }, overTheLimit(), "end_timed_event"},
        };
    };
    // The round before start has to come first, because the object started in the second round
    // stays for the rest of the test.
    for (const bool started : {false, true}) {
        if (started) StartAnalytics();
        for (const auto& c : cases()) {
            SCOPED_TRACE(c.key + (started ? " after start" : " before start"));
            log->Clear();
            const std::size_t keys = c.data->Count();
            try {
                c.call(c.data);
                // Reached when the call returns normally. An exception of another type is not
                // caught here and fails the test as well.
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& e) {
                // The key is a std::string, so the comparison is by text and not by pointer.
                EXPECT_EQ(e.what(), "Нельзя использовать " + c.key + " в качестве ключа кастомного события!");
            }
            EXPECT_EQ(c.data->Count(), keys);
            EXPECT_TRUE(log->lines().empty());
        }
        EXPECT_EQ(Calls(), started ? Strings{kFirstScene} : Strings{});  // nothing was held for the start
    }
}

// Rejected input is dropped without an exception. Each case pairs a call with the exact lines it
// must write, and the same lines are expected before and after start.
TEST_F(AnalyticsTest, EmptyNamesAndMissingDataWriteOneLineAndAreDropped) {
    // LogEvent words an empty name differently with and without a data argument, so both forms are
    // listed. A null or empty property set is ignored without any line, hence the two empty lists
    // at the end.
    const std::vector<std::pair<std::function<void()>, Strings>> cases = {
        {[] { EventManager::LogEvent(""); }, {"Metrova: ERROR Empty logEventName; LogEvent"}},
        // The name is checked first, so a reserved key raises nothing here.
        {[] {
             EventManager::LogEvent("", Dict({{"custom_event_name", "1"}}));
         },
         {"Metrova: ERROR Empty logEventName at LogEvent"}},
        {[] { EventManager::LogEvent("x", nullptr); }, {"Metrova: ERROR Data is null at LogEvent"}},
        {[] { EventManager::LogTimedEvent(""); }, {"Metrova: ERROR Empty timedEventName at LogTimedEvent"}},
        {[] {
             EventManager::LogTimedEvent("", Dict({{"a", "1"}}));
         },
         {"Metrova: ERROR Empty timedEventName at LogTimedEvent"}},
        {[] { EventManager::LogTimedEvent("x", nullptr); }, {"Metrova: ERROR Data is null at LogTimedEvent"}},
        {[] { EventManager::EndTimedEvent(""); }, {"Metrova: ERROR Empty timedEventName at EndTimedEvent"}},
        {[] { EventManager::SetCustomData(nullptr); }, {}},
        {[] { EventManager::SetCustomData(Dict({})); }, {}},
    };
    for (const bool started : {false, true}) {
        if (started) StartAnalytics();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(std::to_string(i) + (started ? " after start" : " before start"));
            log->Clear();
            cases[i].first();
            EXPECT_EQ(Lines(), cases[i].second);
        }
        // Any rejected call that had been held in the first round would show up here, ahead of the
        // scene report.
        EXPECT_EQ(Calls(), started ? Strings{kFirstScene} : Strings{});
    }
}

// A table of reports, each checked on four counts: the Java method and its arguments, the bridge's
// debug line, the facade's line after it, and the event raised on the manager. Adding a report
// means adding one row.
TEST_F(AnalyticsTest, EveryReportReachesItsJavaMethodWithItsArgumentsLineDebugLineAndEvent) {
    using Event = engine::Event<> EventManager::*;
    struct Case {
        std::function<void()> call;
        std::string javaCall;  // "" when no Java method is called
        Strings lines;         // the bridge's debug line, then the facade's line
        // A pointer to the manager's event member, so the loop can subscribe to a different event
        // per row. It is null where no event is checked.
        Event event;
    };
    // Java may take arguments in another order than the facade: LootConsume("coins", 5, "shop")
    // arrives as coins, shop, 5. Texts differ too: a bool is written False in the log but false in
    // the journal, and the price 1.0f appears as 1. The two revenue reports reach no Java method,
    // yet still write both lines and raise their events.
    const std::vector<Case> cases = {
        {[] { EventManager::StartScene(5, "port"); },
         R"(generateStartSceneEvent [5,"port"])",
         {"Metrova: Call Android. StartScene with ID: 5 and name: port",
          "Metrova: StartScene, sceneName=port, sceneID=5"},
         &EventManager::StartSceneEvent},
        {[] { EventManager::ButtonClick("play"); },
         R"(generateButtonClickEvent ["play"])",
         {"Metrova: Call Android. ButtonClick with name: play", "Metrova: ButtonClick, nameButton=play"},
         &EventManager::ButtonClickEvent},
        {[] { EventManager::GameOver("arcade"); },
         R"(generateGameOverEvent ["arcade"])",
         {"Metrova: Call Android. GameOver with mode: arcade", "Metrova: GameOver, mode=arcade"},
         &EventManager::GameOverEvent},
        {[] { EventManager::LootAppend("coins", 50); },
         R"(generateLootAppendEvent ["coins",50])",
         {"Metrova: Call Android. LootAppend. name: coins volume: 50",
          "Metrova: LootAppend, name=coins, volume=50"},
         &EventManager::LootAppendEvent},
        {[] { EventManager::LootConsume("coins", 5, "shop"); },
         R"(generateLootConsumeEvent ["coins","shop",5])",
         {"Metrova: Call Android. LootConsume. name: coins volume: 5",
          "Metrova: LootConsume, name=coins, volume=5, target=shop"},
         &EventManager::LootConsumeEvent},
        {[] { EventManager::StartLevel("L1", "story"); },
         R"(generateStartLevelEvent ["L1","story"])",
         {"Metrova: Call Android. StartLevel. name: L1 mode: story",
          "Metrova: StartLevel, nameLevel=L1, mode=story"},
         &EventManager::StartLevelEvent},
        {[] { EventManager::LevelWin("L1", "story"); },
         R"(generateWinLevelEvent ["L1","story"])",
         {"Metrova: Call Android. LevelWin. name: L1 mode: story",
          "Metrova: LevelWin, nameLevel=L1, mode=story"},
         &EventManager::LevelWinEvent},
        {[] { EventManager::LevelLose("L1", "story"); },
         R"(generateLevelLoseEvent ["L1","story"])",
         {"Metrova: Call Android. LevelLose. name: L1 mode: story",
          "Metrova: LevelLose, nameLevel=L1, mode=story"},
         &EventManager::LevelLoseEvent},
        {[] { EventManager::InappShopButtonClick(); },
         "generateInAppShopButtonClickEvent []",
         {"Metrova: Call Android. InappShopButtonClick", "Metrova: InappShopButtonClick, "},
         &EventManager::InappShopButtonClickEvent},
        {[] { EventManager::InappItemButtonClick("Gold", "gold_1"); },
         R"(generateInAppItemButtonClickEvent ["Gold","gold_1"])",
         {"Metrova: Call Android. InappItemButtonClick. name: Gold inappItemID: gold_1",
          "Metrova: InappItemButtonClick, name=Gold, inappItemID=gold_1"},
         &EventManager::InappItemButtonClickEvent},
        {[] { EventManager::InappPurchaseCompleted("gold_1"); },
         R"(generateInAppPurchaseCompletedEvent ["gold_1"])",
         {"Metrova: Call Android. InappPurchaseCompleted. inappItemID: gold_1",
          "Metrova: InappPurchaseCompleted, inappItemID=gold_1"},
         &EventManager::InappPurchaseCompletedEvent},
        {[] { EventManager::InappPurchaseFailed("gold_1"); },
         R"(generateInAppPurchaseFailedEvent ["gold_1"])",
         {"Metrova: Call Android. InappPurchaseFailed. inappItemID: gold_1",
          "Metrova: InappPurchaseFailed, inappItemID=gold_1"},
         &EventManager::InappPurchaseFailedEvent},
        {[] { EventManager::InappPurchaseCancelled("gold_1"); },
         R"(generateInAppPurchaseCanceledEvent ["gold_1"])",
         {"Metrova: Call Android. InappPurchaseCancelled. inappItemID: gold_1",
          "Metrova: InappPurchaseCancelled, inappItemID=gold_1"},
         &EventManager::InappPurchaseCancelledEvent},
        {[] { EventManager::InappPurchaseRefunded("gold_1"); },
         R"(generateInAppPurchaseRefundedEvent ["gold_1"])",
         {"Metrova: Call Android. InappPurchaseRefunded. inappItemID: gold_1",
          "Metrova: InappPurchaseRefunded, inappItemID=gold_1"},
         &EventManager::InappPurchaseRefundedEvent},
        {[] { EventManager::InappPurchaseRestored(false); },
         "generateInAppPurchaseRestoredEvent [false]",
         {"Metrova: Call Android. InappPurchaseRestored. result: False",
          "Metrova: InappPurchaseRestored, result=False"},
         &EventManager::InappPurchaseRestoredEvent},
        {[] { EventManager::KPlogRevenue("gems", 0.99f, 2); },
         "",
         {"Metrova: Call Android. KPlogRevenue",
          "Metrova: KPlogRevenue, productID=gems, price=0.99, quantity=2"},
         &EventManager::RevenueLogEvent},
        {[] { EventManager::KPlogRevenueWithData("gems", 1.0f, 1, "t", "r", "d"); },
         "",
         {"Metrova: Call Android. KPlogRevenueWithData",
          "Metrova: KPlogRevenueWithData, productID=gems, price=1, quantity=1, type=t, receipt=r, data=d"},
         &EventManager::RevenueLogWithDataEvent},
        {[] { EventManager::LogEvent("win"); },
         R"(generateLogEvent ["win"])",
         {"Metrova: Call Android. LogEvent. name: win", "Metrova: LogEvent, with name: win"},
         &EventManager::LogEventEvent},
        {[] {
             // The form with data raises the same event as the form without it. The bridge's line
             // shows just the dictionary's type name, while the facade's line shows its contents
             // as JSON.
             EventManager::LogEvent("win", Dict({{"ships", "3"}}));
         },
         R"(generateLogEvent ["win",{"ships":"3"}])",
         {"Metrova: Call Android. LogEvent. name: win data: Metrova.StringDictionary",
          R"(Metrova: LogEvent, with name: win, data: {"ships":"3"})"},
         &EventManager::LogEventEvent},
        {[] { EventManager::LogTimedEvent("battle"); },
         R"(generateLogTimedEvent ["battle"])",
         {"Metrova: Call Android. LogTimedEvent. name: battle", "Metrova: LogTimedEvent, with name: battle"},
         &EventManager::LogTimedEventEvent},
        {[] {
             EventManager::LogTimedEvent("battle", Dict({{"ship", "corvette"}}));
         },
         R"(generateLogTimedEvent ["battle",{"ship":"corvette"}])",
         {"Metrova: Call Android. LogTimedEvent. name: battle data: Metrova.StringDictionary",
          R"(Metrova: LogTimedEvent, with name: battle, data: {"ship":"corvette"})"},
         &EventManager::LogTimedEventEvent},
        {[] { EventManager::EndTimedEvent("battle"); },
         R"(generateEndTimedEvent ["battle"])",
         {"Metrova: Call Android. EndTimedEvent. name: battle", "Metrova: EndTimedEvent: battle"},
         &EventManager::EndTimedEventEvent},
        {[] {
             EventManager::SetCustomData(Dict({{"a", "1"}, {"b", "2"}}));
         },
         R"(generateSetCustomData [{"a":"1","b":"2"}])",
         {"Metrova: Call Android. SetCustomData. data: Metrova.StringDictionary",
          R"(Metrova: SetCustomData  : {"a":"1","b":"2"})"},
         nullptr},
        // The facade never sends an empty set; the bridge passes one as an empty HashMap.
        {[] { Metrova::NativeBridge::SetCustomData(StringDictionary{}); },
         "generateSetCustomData [{}]",
         {"Metrova: Call Android. SetCustomData. data: Metrova.StringDictionary"},
         nullptr},
    };
    // Debug mode is needed for the bridge's own lines; without it the facade's line stands alone.
    // Starting first is needed too, since a typed report made before start does not reach Java.
    EventManager* manager = StartAnalytics(/*debugMode*/ true);
    // Number of journal entries already accounted for; at this point it covers the scene report
    // made by start.
    std::size_t journalled = Calls().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        int raised = 0;
        engine::Connection connection;
        // Subscribed for this row only and removed at its end, because several rows share an event
        // and the handler refers to a counter that lives for one pass of the loop.
        if (c.event) connection = (manager->*c.event).Subscribe([&raised] { ++raised; });
        log->Clear();
        c.call();
        EXPECT_EQ(Lines(), c.lines);
        // Kept in one vector so that both iterators of the slice below belong to the same
        // container.
        const Strings calls = Calls();
        const Strings expected = c.javaCall.empty() ? Strings{} : Strings{c.javaCall};
        // Compares just the entries added by this row. With one entry before the first row, the
        // slice begins at index 1, so a missing or doubled call fails in the row that caused it.
        EXPECT_EQ(Strings(calls.begin() + static_cast<long>(journalled), calls.end()), expected);
        journalled = calls.size();
        if (c.event) {
            EXPECT_EQ(raised, 1);
            (manager->*c.event).Unsubscribe(connection);
        }
    }
}

// A Java exception must not reach the game code: it becomes one log line of type Exception, the
// usual two lines still follow, and the bridge stays usable.
TEST_F(AnalyticsTest, AThrowingJavaMethodWritesOneExceptionLineThenItsDebugLineAndTheNextCallGoesThrough) {
    // Set before start, because the class is looked up when the analytics starts.
    Metrova::AndroidBridge::S().eventGeneratorClass = "navalbattle.test.FailingEventGenerator";
    StartAnalytics(/*debugMode*/ true);
    log->Clear();
    EventManager::ButtonClick("fire");
    // An assertion that stops the test, since the lines are indexed next.
    ASSERT_EQ(log->lines().size(), 3u);
    EXPECT_EQ(log->lines()[0].type, LogType::Exception);
    // Compares the Java exception's class and message and leaves open what else the line holds.
    EXPECT_THAT(log->lines()[0].text, HasSubstr("java.lang.IllegalStateException: no button fire"));
    const Strings lines = Lines();
    EXPECT_EQ(Strings(lines.begin() + 1, lines.end()),
              (Strings{"Metrova: Call Android. ButtonClick with name: fire",
                       "Metrova: ButtonClick, nameButton=fire"}));

    log->Clear();
    EventManager::GameOver("lost");
    EXPECT_EQ(Count(LogType::Exception), 0);
    // The journal holds this one call: neither the failed click nor the scene report made at start
    // left an entry with this class.
    EXPECT_EQ(Calls(), Strings{R"(generateGameOverEvent ["lost"])"});
}

// When the class cannot be found at start, one exception is logged and later calls are skipped,
// while their log lines are still written. The lookup is repeated when the application resumes.
TEST_F(AnalyticsTest, AClassMissingAtStartSkipsEveryCallWithOnlyItsDebugLineUntilResumeFindsIt) {
    auto& bridge = Metrova::AndroidBridge::S();
    bridge.eventGeneratorClass = "com.velto.analytics.Missing";
    StartAnalytics(/*debugMode*/ true);
    EXPECT_EQ(Count(LogType::Exception), 1);  // StartApp's; the scene report is skipped silently
    // The debug line is therefore no proof that Java was reached; it is written for skipped calls
    // too.
    EXPECT_TRUE(log->Contains(LogType::Log, "Metrova: Call Android. StartScene with ID: 0 and name: first"));

    bridge.eventGeneratorClass =
        Metrova::AndroidBridge::kEventGeneratorClass;  // nothing looks again by itself
    log->Clear();
    EventManager::ButtonClick("fire");
    EXPECT_EQ(Lines(), (Strings{"Metrova: Call Android. ButtonClick with name: fire",
                                "Metrova: ButtonClick, nameButton=fire"}));

    log->Clear();
    // Pause and resume are sent as a pair, since resuming runs StartApp again and that is what
    // finds the restored class.
    engine::World::Get().SendApplicationPause(true);
    engine::World::Get().SendApplicationPause(false);
    EXPECT_EQ(Lines(), (Strings{"Metrova: Pause", "Metrova: Call Android. PauseApp", "Metrova: Resume",
                                "Metrova: Call Android. StartApp"}));
    // Reports skipped while the class was missing are not kept and sent later.
    EXPECT_TRUE(Calls().empty());
    EventManager::ButtonClick("again");
    EXPECT_EQ(Calls(), Strings{R"(generateButtonClickEvent ["again"])"});
    EXPECT_EQ(Count(LogType::Exception), 0);
}

// The watcher compares scene names, not loads, and the manager has to outlive the scene it was
// created in.
TEST_F(AnalyticsTest, TheSceneWatcherReportsEachNewSceneNameOnceAndSurvivesTheLoad) {
    EventManager* manager = StartAnalytics();
    int newScenes = 0;
    // Subscribed after start, so the report of the boot scene is not counted and one new scene
    // gives 1.
    manager->NewSceneEvent.Subscribe([&newScenes] { ++newScenes; });
    SceneManager::LoadScene("second");
    engine->StepFrames(2);
    SceneManager::LoadScene("second");  // the same name again: not a new scene
    engine->StepFrames(2);
    // The number is the scene's index in the build list, 1 for "second". Loading it twice gives
    // one report.
    EXPECT_EQ(Calls(), (Strings{kFirstScene, R"(generateStartSceneEvent [1,"second"])"}));
    EXPECT_EQ(newScenes, 1);
    EXPECT_EQ(EventManager::S().Instance.Get(), manager);
    EXPECT_EQ(manager->currentLevel, "second");
}

// Pausing is a state repeated in each frame with time scale 0, whereas resuming is a single change
// back to a moving time.
TEST_F(AnalyticsTest, TheTimeScaleWatcherPausesInEveryStillFrameAndResumesOnce) {
    EventManager* manager = StartAnalytics();
    int pauses = 0, resumes = 0;
    manager->PauseEvent.Subscribe([&pauses] { ++pauses; });
    manager->ResumeEvent.Subscribe([&resumes] { ++resumes; });
    engine::Time::SetTimeScale(0);
    engine->StepFrames(3);
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(resumes, 0);
    engine::Time::SetTimeScale(1);
    engine->StepFrames(2);
    // Going from 1 to 0.5 is a change between two moving scales, so it raises neither event.
    engine::Time::SetTimeScale(0.5f);
    engine->StepFrames(2);
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(resumes, 1);
}

// Only the first manager may replay held calls; a second one doing so would send them twice.
TEST_F(AnalyticsTest, ASecondManagerDestroysItselfAndReplaysAndReportsNothing) {
    EventManager::LogEvent("once");
    EventManager::SetCustomData(Dict({{"a", "1"}}));
    EventManager* first = StartAnalytics();
    // Held through a Ref, which turns false once the object is destroyed; a plain pointer could
    // not be tested after that.
    engine::Ref<GameObject> second = GameObject::Create("Metrova");
    second->AddComponent<EventManager>();
    engine->StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(EventManager::S().Instance.Get(), first);
    EXPECT_EQ(Calls(),
              (Strings{R"(generateLogEvent ["once"])", R"(generateSetCustomData [{"a":"1"}])", kFirstScene}));
}

// Held calls share the caller's dictionary, so a key added after the call is seen at start. The
// reserved key check runs again there, and a failure is logged instead of thrown, so that the
// remaining held calls still go out.
TEST_F(AnalyticsTest, AHeldDictionaryThatGainedAReservedKeyIsLoggedAtStartAndTheRestStillGoOut) {
    const Data spoiled = Dict({{"a", "1"}});
    EventManager::LogEvent("spoiled", spoiled);
    EventManager::LogEvent("fine");
    spoiled->Set("custom_event_name", "late");
    StartAnalytics();
    EXPECT_EQ(Calls(), (Strings{R"(generateLogEvent ["fine"])", kFirstScene}));
    EXPECT_TRUE(log->Contains(LogType::Exception,
                              "Нельзя использовать custom_event_name в качестве ключа кастомного события!"));
}

// The generator runs on game time: its first report comes after 0.3 s, the next ones 0.1 s apart,
// and a time scale of 0 holds it still.
TEST_F(AnalyticsTest, TheGeneratorReportsEveryTenthOfAGameSecondAfterAThirdUntilStopped) {
    EventManager* manager = StartAnalytics();
    // Counts the facade's lines by their prefix. Debug mode is off, so one report adds one line.
    auto reports = [this] {
        int n = 0;
        for (const auto& line : log->lines()) n += line.text.starts_with("Metrova: ");
        return n;
    };
    log->Clear();
    // Neither this name nor an unknown one makes a report.
    manager->GenerateEvent("AppStart");
    manager->GenerateEvent("Unknown");
    EXPECT_EQ(reports(), 0);
    manager->GenerateEvent("LootConsume");
    EXPECT_EQ(Lines(), Strings{"Metrova: LootConsume, name=TestLoot, volume=666, target=waste_of_money"});

    log->Clear();
    manager->GenerateEventsStart();
    engine->StepSeconds(0.28);
    EXPECT_EQ(reports(), 0);
    // Now 0.55 s in total, so reports are due near 0.3, 0.4 and 0.5. Asking for two leaves room
    // for frame steps that do not fall exactly on those times.
    engine->StepSeconds(0.27);  // first at 0.3 s, then every tenth
    const int running = reports();
    EXPECT_GE(running, 2);
    engine::Time::SetTimeScale(0);
    engine->StepSeconds(1);
    // Also shows that the pauses raised in these still frames write no line with the counted
    // prefix.
    EXPECT_EQ(reports(), running);
    engine::Time::SetTimeScale(1);
    engine->StepSeconds(0.3);
    const int resumed = reports();
    EXPECT_GT(resumed, running);
    manager->GenerateEventsStop();
    // A full second would bring about ten more reports if the generator were still running.
    engine->StepSeconds(1);
    EXPECT_EQ(reports(), resumed);
}

}  // namespace
