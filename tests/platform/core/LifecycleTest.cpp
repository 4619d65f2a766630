/*
 * Checks the order and timing of component callbacks, of destruction and of scene changes. Small
 * components append "object.Callback" strings to one list while the tests create, switch and
 * destroy objects and step the engine; comparing the whole list checks the order as well as the
 * number of calls. The list outlives a single test, so SetUp empties it, and tests empty it again
 * once their preparation is done. Ref handles are used where a test must ask about an object that
 * may be gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Global because AddComponent creates the components without arguments, which leaves them no
// fixture to report to, and because the case functions below cannot capture one.
std::vector<std::string> calls;

// Records every callback it receives, tagged with its object's name.
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { calls.push_back(gameObject().name() + "." + what); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // Comes last, so that whatever was recorded until the engine had started does not count.
        calls.clear();
    }
};

// The act is a plain function pointer, so its lambdas capture nothing and get the engine as a
// parameter. The name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct LifecycleCase {
    const char* name;
    void (*act)(engine::Engine&);
    std::vector<std::string> expected;
};

// Adds parameters through WithParamInterface, because TestWithParam would bring in a second
// testing::Test base beside the fixture's.
class LifecycleOrder : public LifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, CallbacksArriveInEngineOrder) {
    GetParam().act(*engine);
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"created_active",
                      [](engine::Engine&) { GameObject::Create("a")->AddComponent<Recorder>(); },
                      {"a.Awake", "a.OnEnable"}},
        LifecycleCase{"first_frame_with_a_fixed_step",
                      [](engine::Engine& e) {
                          GameObject::Create("a")->AddComponent<Recorder>();
                          // Drops Awake and OnEnable, which AddComponent has already caused, and
                          // leaves the frame's own calls.
                          calls.clear();
                          // 0.02 s is exactly one fixed step, so FixedUpdate is due in this very
                          // frame, between Start and Update.
                          e.Step(0.02);
                      },
                      {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        LifecycleCase{"created_inactive_wakes_on_activation",
                      [](engine::Engine&) {
                          auto* o = GameObject::Create("a");
                          // Must come before AddComponent: on an active object the component would
                          // wake at once.
                          o->SetActive(false);
                          o->AddComponent<Recorder>();
                          // Marks the moment of activation; a callback that came too early would
                          // stand before the marker.
                          calls.push_back("--");
                          o->SetActive(true);
                      },
                      {"--", "a.Awake", "a.OnEnable"}},
        LifecycleCase{"disabled_component_skips_updates",
                      [](engine::Engine& e) {
                          auto* r = GameObject::Create("a")->AddComponent<Recorder>();
                          e.Step(0.01);
                          calls.clear();
                          r->SetEnabled(false);
                          // The two frames of 0.01 s together complete a fixed step, so the
                          // missing FixedUpdate is due to the disabling and not to too little
                          // time.
                          e.Step(0.01);
                      },
                      {"a.OnDisable"}},
        LifecycleCase{"destroy_takes_effect_at_end_of_frame",
                      [](engine::Engine& e) {
                          auto* o = GameObject::Create("a");
                          o->AddComponent<Recorder>();
                          e.Step(0.01);
                          calls.clear();
                          Destroy(o);
                          // Nothing may stand before this marker: Destroy by itself calls neither
                          // OnDisable nor OnDestroy.
                          calls.push_back("--");
                          // Brings the game time to 0.02 s, which is why FixedUpdate is among the
                          // expected calls of this frame.
                          e.Step(0.01);
                      },
                      // the object still takes this frame's callbacks, then goes
                      {"--", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"parent_deactivation_reaches_children",
                      [](engine::Engine&) {
                          auto* parent = GameObject::Create("p");
                          // The recorder sits on the child alone, so the calls expected show that
                          // the parent's switch reached it. Awake is not repeated on reactivation.
                          GameObject::Create("c", &parent->transform())->AddComponent<Recorder>();
                          calls.clear();
                          parent->SetActive(false);
                          parent->SetActive(true);
                      },
                      {"c.OnDisable", "c.OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds a Recorder on another object from inside its own Start.
class Spawner : public Component {
public:
    void Start() override { GameObject::Create("late")->AddComponent<Recorder>(); }
};

TEST_F(LifecycleTest, ComponentAddedDuringStartStartsBeforeItsFirstUpdate) {
    GameObject::Create("s")->AddComponent<Spawner>();
    engine->Step(0.01);
    // The new component wakes inside AddComponent and gets its Start, Update and LateUpdate in the
    // same frame. FixedUpdate is absent because 0.01 s is short of a fixed step.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                               "late.LateUpdate"}));
}

// Notes its Update and its enabling; in its Update, switches its targets off and on again.
class Toggler : public Component {
public:
    // Empty unless a test fills it, so a Toggler without targets merely records its calls.
    std::vector<Component*> targets;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Update() override {
        Note("Update");
        for (Component* t : targets) {
            // Off and on within one call, so at the end of the frame the target is enabled as
            // before, having left and rejoined the update pass midway.
            t->SetEnabled(false);
            t->SetEnabled(true);
        }
    }

private:
    void Note(const char* what) { calls.push_back(gameObject().name() + "." + what); }
};

// Objects are listed by name because the Togglers exist only once the test has run its first
// lines; the target is then looked up among them.
struct ToggleCase {
    const char* name;
    std::vector<const char*> objects;  // in creation order; the first toggles the one named `target`
    const char* target;
    std::vector<std::string> expected;  // of the frame in which it toggles
};

class ToggleDuringUpdate : public LifecycleTest, public ::testing::WithParamInterface<ToggleCase> {};

// The pass calls each component at most once and in attach order, whatever is switched during it.
TEST_P(ToggleDuringUpdate, CallsEachComponentOnceInItsPlace) {
    std::vector<Toggler*> made;
    for (const char* name : GetParam().objects)
        made.push_back(GameObject::Create(name)->AddComponent<Toggler>());
    // The first object made is also first in the pass, so its target is either still ahead or the
    // object itself.
    for (Toggler* t : made)
        if (t->gameObject().name() == GetParam().target) made.front()->targets.push_back(t);
    // A first frame whose calls are thrown away, so that the frame compared is not the one in
    // which the components start.
    engine->Step(0.01);
    calls.clear();
    engine->Step(0.01);
    EXPECT_EQ(calls, GetParam().expected);
}

// In one_ahead, a switches c before c's turn: c keeps its place behind b and is called once. In
// itself, a has already had its call, so switching itself must not bring a second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleDuringUpdate,
    ::testing::Values(ToggleCase{"one_ahead",
                                 {"a", "b", "c"},
                                 "c",
                                 {"a.Update", "c.OnDisable", "c.OnEnable", "b.Update", "c.Update"}},
                      ToggleCase{
                          "itself", {"a", "b"}, "a", {"a.Update", "a.OnDisable", "a.OnEnable", "b.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, AComponentSwitchedOnAgainKeepsItsPlaceAndOneBehindThePassWaitsAFrame) {
    auto* a = GameObject::Create("a")->AddComponent<Toggler>();
    auto* b = GameObject::Create("b")->AddComponent<Toggler>();
    auto* c = GameObject::Create("c")->AddComponent<Toggler>();
    engine->Step(0.01);
    // Keeps b out for a whole frame; it must then return between a and c and not at the end of the
    // pass.
    b->SetEnabled(false);
    engine->Step(0.01);
    b->SetEnabled(true);
    c->targets = {a};  // c comes after a: a is not called again this frame
    calls.clear();
    engine->Step(0.01);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.OnDisable", "a.OnEnable"}));
    // Without this c would switch a again and add two more calls to the last frame.
    c->targets.clear();
    calls.clear();
    engine->Step(0.01);
    // Having been switched behind the pass cost a nothing: it is called again in its old place.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

// Destroys a target object during its Update.
class Killer : public Component {
public:
    GameObject* target = nullptr;
    void Update() override {
        calls.push_back("kill");
        // Runs in the middle of the update pass, with the target's own Update still to come.
        Destroy(target);
    }
};

TEST_F(LifecycleTest, DestroyDuringUpdateLetsThePassFinishThenHandlesReadNull) {
    // Made before the victim and so updated before it, which is what puts "kill" ahead of
    // "victim.Update" in the list.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    auto* victim = GameObject::Create("victim");
    Ref<Recorder> recorder = victim->AddComponent<Recorder>();
    Ref<GameObject> victimRef = victim;
    killer->target = victim;
    // Drops the victim's Awake and OnEnable; its Start is still due in the coming frame.
    calls.clear();
    engine->Step(0.01);
    // The victim still runs its callbacks of this frame, then goes at the end of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"victim.Start", "kill", "victim.Update", "victim.LateUpdate",
                                               "victim.OnDisable", "victim.OnDestroy"}));
    // Handles to the object and to its component both read null once the frame has ended, where
    // plain pointers would dangle.
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);

    // A new object in the freed slot is not reachable through the old handles.
    auto* newcomer = GameObject::Create("newcomer");
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(Ref<GameObject>(newcomer));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> o = GameObject::Create("a");
    Destroy(o.Get(), 1.0f);
    // The two checks fall at 0.9 and 1.1 s, well to either side of the delay of 1 s, so that
    // rounding in the summed frames cannot decide them.
    engine->StepSeconds(0.9);
    EXPECT_TRUE(o);
    engine->StepSeconds(0.2);
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("a")->AddComponent<Counter>();
    engine->StepSeconds(1.0);
    // 50 steps in a second of game time, one for each 0.02 s.
    EXPECT_EQ(c->steps, 50);
    Time::SetTimeScale(0.5f);
    engine->StepSeconds(1.0);
    // At half scale a real second is worth 0.5 s of game time and adds 25 steps: 50 + 25 = 75. At
    // scale zero none are added.
    EXPECT_EQ(c->steps, 75);
    Time::SetTimeScale(0);
    engine->StepSeconds(1.0);
    EXPECT_EQ(c->steps, 75);
}

// A scene builder sets fields before the components wake.
class Configured : public Component {
public:
    int value = 0;
    // Starts at -1 to tell an Awake that never ran from one that saw the default value of 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, SceneChangeKeepsPersistentObjectsAndWakesAfterTheBuilder) {
    // The second builder sets the value after AddComponent has returned. Outside a builder the
    // component would have woken by then and seen 0; in a builder waking waits until the builder
    // is done, so Awake sees 7.
    SceneManager::SetBuildList({{"first",
                                 [] {
                                     auto* keep = GameObject::Create("keeper");
                                     DontDestroyOnLoad(keep);
                                     GameObject::Create("local");
                                 }},
                                {"second", [] { GameObject::Create("configured")->AddComponent<Configured>()->value = 7; }}});
    int loadedEvents = 0;
    SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) {
        ++loadedEvents;
        // When the event arrives, the new scene must already be the active one.
        EXPECT_EQ(SceneManager::GetActiveScene().name, s.name);
    });
    // Booting loads the first scene and raises the event too, so the subscription has to be in
    // place before it.
    engine->Boot(0);
    Ref<GameObject> keeper = GameObject::Find("keeper");
    Ref<GameObject> local = GameObject::Find("local");
    SceneManager::LoadScene("second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");  // plain loads happen at the end of the frame
    engine->Step(0.01);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_EQ(GameObject::Find("configured")->GetComponent<Configured>()->seenInAwake, 7);
    // One event for the boot and one for the change to "second".
    EXPECT_EQ(loadedEvents, 2);
    EXPECT_TRUE(log->Contains("Scene loaded: second (1)"));
    // The one root is "configured"; the kept object lives on but is not counted among the new
    // scene's roots.
    ASSERT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressOverFramesAndHoldsActivation) {
    // Scenes without a builder are enough here, as the test looks at the load's progress and not
    // at objects.
    SceneManager::SetBuildList({{"first", nullptr}, {"second", nullptr}});
    engine->Boot(0);
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Set before the first step, or the load could finish and activate its scene on its own.
    op->allowSceneActivation = false;
    engine->StepFrames(5);
    // While activation is held, progress stands at 0.9 and the old scene stays active, even after
    // five frames.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "first");
    op->allowSceneActivation = true;
    // Once released, a single frame completes the load and changes the scene.
    engine->Step(0.01);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorAndNoLoad) {
    SceneManager::SetBuildList({{"first", nullptr}});
    engine->Boot(0);
    SceneManager::LoadScene("nowhere");
    // Checked without a step: an unknown name is refused in the LoadScene call itself, and nothing
    // stays queued for the end of the frame.
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_TRUE(log->Contains(LogType::Error, "Scene 'nowhere' couldn't be loaded because it is not in the build"));
}

}  // namespace
