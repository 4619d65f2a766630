/*
 * Places enemies around a detector at the origin and checks which names it announces, where its
 * arrow points and when it falls silent. StartRun builds the player, the arrow and the detector,
 * and subscribes a recorder that appends to the announced list. A test then adds enemies, calls
 * Begin to let the detector's first second pass, moves or drowns ships, and steps physics before
 * it compares. The list is a running history, so expectations grow from step to step instead of
 * showing just the latest target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/DetectorTarget.h"
#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Names = std::vector<std::string>;

// An enemy lying at anchor: the detector reads only its position and whether it is sinking.
class AnchoredEnemy : public EnemyShip {
public:
    // The empty overrides keep the base ship's own start-up and per-frame work from running, so it
    // stays where a test puts it.
    void Start() override {}
    void Update() override {}
};

// The detector on an arrow of the player's ship at the origin; its announcements recorded by name.
class DetectorTargetTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    // Called by SetUp and again by a test that needs a fresh run for each case, so it has to
    // rebuild everything and reset what the fixture remembers.
    void StartRun() {
        StartEngine();
        engine::Application::Facts().developmentBuild = true;
        // The list belongs to the fixture and would carry names over from the previous run.
        announced.clear();
        GameObject* player = GameObject::Create("PlayerShip");
        GameObject* arrowObject = GameObject::Create("Arrow", &player->transform());
        arrow = arrowObject->AddComponent<engine::SpriteRenderer>();
        detector = arrowObject->AddComponent<DetectorTarget>();
        detector->sprArrow = arrow;
        // The alpha of 0.8 is what a later test expects of the arrow while a target is tracked.
        detector->colArrowOn = {1, 0.5f, 0, 0.8f};
        // An empty reference is recorded as "none", which keeps losing the target apart from no
        // announcement.
        DetectorTarget::S().OnEnemyNearEnough.Subscribe(
            [this](engine::Ref<GameObject> enemy) { announced.push_back(enemy ? enemy->name() : "none"); });
    }

    static AnchoredEnemy* Enemy(const std::string& name, Vector3 at) {
        GameObject* ship = GameObject::Create(name);
        ship->transform().SetPosition(at);
        // The ship is added to the remaining count by hand, so the count includes the ships a test
        // creates here.
        ++ScoreResult::S().CountShipRemain;
        return ship->AddComponent<AnchoredEnemy>();
    }

    static void MoveTo(EnemyShip* ship, Vector3 at) { ship->transform().SetPosition(at); }
    void Physics() { engine->StepFrames(2); }      // at least one physics step
    void Begin() { engine->StepSeconds(1.1); }     // the detector's first second
    void NextChoice() { engine->StepSeconds(3); }  // fade out, 1.5 s, fade in

    DetectorTarget* detector = nullptr;
    engine::SpriteRenderer* arrow = nullptr;
    Names announced;
};

TEST_F(DetectorTargetTest, TheNearestEnemyIsAnnouncedComingIntoRangeAndLeavingIt) {
    const float range = std::sqrt(150000.0f);
    // The boundary step only means something if the rounded root, about 387.3, squares back to
    // exactly 150000; otherwise it would land slightly inside or outside the range.
    ASSERT_EQ(range * range, 150000.0f);
    struct Step {
        float distance;
        Names announced;
    };
    // Each row continues from the one before and lists the whole history. Going from 300 to 200
    // adds nothing because A is already the target, while stepping back inside by 0.01 announces
    // it again.
    const Step steps[] = {
        {1000, {}},
        {300, {"A"}},
        {200, {"A"}},
        {range, {"A", "none"}},  // exactly at the range is out of it
        {range - 0.01f, {"A", "none", "A"}},
    };
    AnchoredEnemy* a = Enemy("A", {0, 0, 1000});
    Begin();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        MoveTo(a, {0, 0, s.distance});
        Physics();
        EXPECT_EQ(announced, s.announced);
    }
}

TEST_F(DetectorTargetTest, AnotherEnemyBecomingTheNearestInRangeIsAnnouncedAndASinkingOneNever) {
    // C is by far the nearest at 50, but it is sunk before the detector's first choice and must
    // not appear.
    Enemy("C", {0, 0, 50})->Drown();
    Enemy("A", {0, 0, 300});
    // At 350 B is within range too, yet A at 300 is nearer, so only A is announced first.
    AnchoredEnemy* b = Enemy("B", {350, 0, 0});
    Begin();
    Physics();
    EXPECT_EQ(announced, Names{"A"});
    MoveTo(b, {-100, 0, 0});
    Physics();
    EXPECT_EQ(announced, (Names{"A", "B"}));
    // At 500 B is out of range, which makes A the nearest again and repeats its name.
    MoveTo(b, {0, 0, -500});
    Physics();
    EXPECT_EQ(announced, (Names{"A", "B", "A"}));
    EXPECT_EQ(detector->transform().forward(), Vector3::Forward());  // the arrow points at A
}

TEST_F(DetectorTargetTest, AfterTheTargetSinksTheNextIsChosenWhileEnemiesRemain) {
    struct Case {
        const char* name;
        bool another;
        Names announced;
        int state;
        float arrowAlpha;
    };
    const Case cases[] = {
        {"another afloat", true, {"A", "B"}, 1, 0.8f},
        {"the last enemy", false, {"A"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        AnchoredEnemy* a = Enemy("A", {0, 0, 200});
        if (c.another) Enemy("B", {0, 0, -300});
        Begin();
        Physics();
        a->Drown();
        NextChoice();
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(detector->state, c.state);
        EXPECT_FLOAT_EQ(arrow->color.a, c.arrowAlpha);
        // B lies at z = -300, so the arrow must have turned from A to face backwards.
        if (c.another) {
            EXPECT_EQ(detector->transform().forward(), Vector3::Back());
        }
    }
}

// The sinking event names no ship: a ship afloat must stay on the list whichever one sank.
TEST_F(DetectorTargetTest, WhenAnotherShipSinksTheTargetAfloatStaysTargetable) {
    AnchoredEnemy* a = Enemy("A", {0, 0, 200});
    AnchoredEnemy* b = Enemy("B", {0, 0, -300});
    AnchoredEnemy* c = Enemy("C", {600, 0, 0});
    Begin();
    Physics();
    c->Drown();
    NextChoice();
    // A was announced once and stays the target, so the sinking of C must not announce it a second
    // time.
    EXPECT_EQ(announced, Names{"A"});
    EXPECT_TRUE(detector->tTarget == a);
    // Only C has left the list; the two ships still afloat keep their order.
    EXPECT_EQ(detector->enemyShips, (std::vector<engine::Ref<EnemyShip>>{a, b}));

    a->Drown();
    NextChoice();
    EXPECT_EQ(announced, (Names{"A", "B"}));
    // At 800 B is beyond the range of about 387, and with A sunk no other ship can take its place.
    MoveTo(b, {0, 0, -800});
    Physics();
    EXPECT_EQ(announced, (Names{"A", "B", "none"}));
}

TEST_F(DetectorTargetTest, AnEndedBattleStopsTheTracking) {
    AnchoredEnemy* a = Enemy("A", {0, 0, 1000});
    auto* menu = GameObject::Create("Menu")->AddComponent<NGameMenu>();
    Begin();
    Physics();
    const Vector3 pointing = detector->transform().forward();
    menu->OnLost();
    // At 200 A would be in range and off to the side, so tracking that still ran would both
    // announce it and turn the arrow.
    MoveTo(a, {200, 0, 0});
    Physics();
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(detector->transform().forward(), pointing);
}

TEST_F(DetectorTargetTest, NoEnemyAtTheStartIsLogged) {
    Begin();
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Can't find enemy object"));
    EXPECT_TRUE(announced.empty());
}

}  // namespace
