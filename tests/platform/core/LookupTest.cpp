/*
 * Checks what the lookups by type, name, path and tag answer, and in which order, while objects
 * are made, hidden, renamed, moved, retagged and destroyed. Each test builds a small set of
 * objects in a started engine and compares pointers where it can, so that a wrong order fails as
 * well as a missing object. Results go by the age of the object, not by when a component, name or
 * tag was given to it. Where objects are destroyed or a scene is loaded, engine->Step has to run
 * before the final state can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Sail and Mast are both Hulls while Flag is not, so a search for Hull has to take in two derived
// classes and leave an unrelated one out.
class Hull : public Component {};
class Sail : public Hull {};
class Mast : public Hull {};
class Flag : public Component {};

// An interface beside Component, and a class that lists Component second.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual int health() const { return 3; }
};
// With Damageable listed first, pointers to the Target, Damageable and Component parts of one
// object can hold different addresses. A lookup that reinterpreted a pointer instead of casting it
// would hand back a wrong one.
class Target : public Damageable, public Component {};

class LookupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// Each hit is converted to Component*, so that finds of different classes can be compared with one
// expected list, by identity and order. T must be Component or derive from it.
template <class T>
std::vector<Component*> AllOf() {
    std::vector<Component*> out;
    for (T* t : FindObjectsOfType<T>()) out.push_back(t);
    return out;
}

TEST_F(LookupTest, ByTypeFindsDerivedClassesAsAScanOfTheObjectsWould) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    // The attach order b, a, c, a differs from the creation order a, b, c: a list kept in attach
    // order would begin with bSail and fail the first check below.
    Component* bSail = b->AddComponent<Sail>();
    Component* aMast = a->AddComponent<Mast>();
    Component* cHull = c->AddComponent<Hull>();
    Component* aSail = a->AddComponent<Sail>();  // later, on the oldest object
    // Objects in creation order, then each object's components in attach order.
    EXPECT_EQ(AllOf<Hull>(), (std::vector<Component*>{aMast, aSail, bSail, cHull}));
    EXPECT_EQ(AllOf<Sail>(), (std::vector<Component*>{aSail, bSail}));
    EXPECT_EQ(FindObjectOfType<Hull>(), aMast);
    EXPECT_EQ(FindObjectOfType<Flag>(), nullptr);
    EXPECT_EQ(a->GetComponent<Hull>(), aMast);
    EXPECT_EQ(a->GetComponents<Sail>(), (std::vector<Sail*>{static_cast<Sail*>(aSail)}));
    EXPECT_EQ(a->GetComponent<Flag>(), nullptr);

    // A class that appears only now is found too.
    Component* bFlag = b->AddComponent<Flag>();
    EXPECT_EQ(FindObjectOfType<Flag>(), bFlag);
    // Two Sails, a Mast, a Hull and a Flag make five, so the objects' transforms add nothing to a
    // search for Component.
    EXPECT_EQ(AllOf<Component>().size(), 5u);
}

TEST_F(LookupTest, FindObjectOfTypeLooksOnlyAtTheFirstOfEachObject) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Hull>()->SetEnabled(false);
    // This Sail is enabled and is a Hull too, yet it does not make FindObjectOfType stop at a.
    // FindObjectsOfType weighs the components one by one and does return it.
    Component* aSail = a->AddComponent<Sail>();
    Component* bHull = GameObject::Create("b")->AddComponent<Hull>();
    EXPECT_EQ(FindObjectOfType<Hull>(), bHull);  // a's first Hull is disabled: a is passed over
    EXPECT_EQ(AllOf<Hull>(), (std::vector<Component*>{aSail, bHull}));
}

TEST_F(LookupTest, ComponentsAreFoundThroughAnyOfTheirClasses) {
    auto* o = GameObject::Create("o");
    Target* target = o->AddComponent<Target>();
    EXPECT_EQ(o->GetComponent<Target>(), target);
    // Damageable does not derive from Component, so the match has to be made on the dynamic type
    // of the attached component.
    Damageable* damageable = o->GetComponent<Damageable>();
    ASSERT_EQ(damageable, static_cast<Damageable*>(target));
    EXPECT_EQ(damageable->health(), 3);
    EXPECT_EQ(FindObjectOfType<Target>(), target);
    EXPECT_EQ(o->GetComponent<Hull>(), nullptr);
}

TEST_F(LookupTest, LookupsFollowObjectsThroughActivationRenameReparentAndRetag) {
    auto* menu = GameObject::Create("Menu");
    auto* other = GameObject::Create("Other");
    auto* play = GameObject::Create("Play", &menu->transform());
    Component* hull = play->AddComponent<Hull>();
    // A second Play, younger and under another parent, makes the bare name ambiguous; the checks
    // below rest on which of the two is older.
    auto* otherPlay = GameObject::Create("Play", &other->transform());
    play->SetTag("Player");

    EXPECT_EQ(GameObject::Find("Play"), play);  // the first made
    EXPECT_EQ(GameObject::Find("Other/Play"), otherPlay);
    EXPECT_EQ(GameObject::Find("/Menu/Play"), play);
    EXPECT_EQ(GameObject::Find("/Play"), nullptr);  // not a root
    EXPECT_EQ(GameObject::FindWithTag("Player"), play);

    menu->SetActive(false);  // hides the child
    EXPECT_EQ(GameObject::Find("Play"), otherPlay);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<Hull>(), nullptr);
    EXPECT_EQ(play->GetComponent<Hull>(), hull);  // still on its object
    // Leaving the inactive Menu for the active Other makes play findable again without a SetActive
    // of its own. Other now has two children named Play.
    play->transform().SetParent(&other->transform());
    EXPECT_EQ(GameObject::Find("Other/Play"), play);  // older than the other one
    EXPECT_EQ(FindObjectOfType<Hull>(), hull);
    // Menu is active again, so the null below comes from play having left it and not from Menu
    // being hidden. The search for Untagged further down needs it active as well.
    menu->SetActive(true);
    EXPECT_EQ(GameObject::Find("Menu/Play"), nullptr);

    play->SetName("Start");
    EXPECT_EQ(GameObject::Find("Other/Play"), otherPlay);
    EXPECT_EQ(GameObject::Find("Other/Start"), play);
    play->SetName("Play");
    EXPECT_EQ(GameObject::Find("Play"), play);

    otherPlay->SetTag("Player");
    play->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{otherPlay}));
    play->SetTag("Player");  // takes its place by age again
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{play, otherPlay}));
    // Menu was given no tag, so Untagged is what an object starts with, and Menu is the oldest
    // that has it.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), menu);

    hull->SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Hull>(), nullptr);
    EXPECT_EQ(play->GetComponent<Hull>(), hull);
}

TEST_F(LookupTest, DestroyedObjectsAndComponentsAreFoundUntilTheEndOfTheFrame) {
    auto* ship = GameObject::Create("Ship");
    ship->SetTag("Player");
    // A Ref can still be asked after the frame whether its component is gone, when a plain pointer
    // would dangle.
    Ref<Hull> hull = ship->AddComponent<Hull>();
    Ref<Flag> flag = GameObject::Create("Flagpole")->AddComponent<Flag>();
    Destroy(ship);
    Destroy(flag.Get());
    EXPECT_EQ(GameObject::Find("Ship"), ship);
    EXPECT_EQ(FindObjectOfType<Flag>(), flag.Get());
    engine->Step(0.01);
    EXPECT_FALSE(hull);
    EXPECT_EQ(GameObject::Find("Ship"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<Hull>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Flag>(), nullptr);
    // Here just the component was destroyed, so its object must still be found; Ship went together
    // with its Hull.
    EXPECT_EQ(GameObject::Find("Flagpole")->GetComponent<Flag>(), nullptr);

    // Newcomers, perhaps in the freed memory, are found as themselves.
    Component* newHull = GameObject::Create("Ship")->AddComponent<Hull>();
    EXPECT_EQ(FindObjectsOfType<Hull>(), (std::vector<Hull*>{static_cast<Hull*>(newHull)}));
    // The new Ship shares the old one's name but was given no tag. An entry left under Player for
    // the old address could answer here.
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

TEST_F(LookupTest, ASceneChangeLeavesOnlyTheKeptObjectsAndTheNewScenes) {
    SceneManager::SetBuildList({{"first",
                                 [] {
                                     auto* kept = GameObject::Create("Kept");
                                     kept->AddComponent<Hull>();
                                     DontDestroyOnLoad(kept);
                                     GameObject::Create("Local")->AddComponent<Sail>();
                                 }},
                                {"second", [] { GameObject::Create("Local")->AddComponent<Mast>(); }}});
    engine->Boot(0);
    ASSERT_EQ(FindObjectsOfType<Hull>().size(), 2u);
    SceneManager::LoadScene("second");
    engine->Step(0.01);
    const auto hulls = FindObjectsOfType<Hull>();
    ASSERT_EQ(hulls.size(), 2u);
    // The kept object is older than what the second scene makes, so its Hull comes first.
    EXPECT_EQ(&hulls[0]->gameObject(), GameObject::Find("Kept"));
    EXPECT_NE(dynamic_cast<Mast*>(hulls[1]), nullptr);
    EXPECT_EQ(FindObjectOfType<Sail>(), nullptr);
    // Both scenes make an object named Local; the Mast on it shows that the name now leads to the
    // new one.
    EXPECT_EQ(GameObject::Find("Local")->GetComponent<Mast>(), hulls[1]);
}

}  // namespace
