/*
 * Puts an indicator, five arrows and a background sprite under a ship, then steps frames to check
 * the launch cycle and the background's fade. The wind is written straight into
 * WindContorller::S().VectWind, with no controller component to change it between steps. The
 * indicator and the background share the ship as parent, which makes their local rotations
 * directly comparable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/WindContorller.h"
#include "battle/WindDirectionShow.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

class WindDirectionShowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        WindContorller::S().VectWind = {0, 0, 1};
        ship = engine::GameObject::Create("Ship");
        engine::GameObject* indicatorObject = engine::GameObject::Create("WindIndicator", &ship->transform());
        indicator = indicatorObject->AddComponent<WindDirectionShow>();
        // The number of arrows sets where the cycle wraps, and the modulo 5 in the launch test
        // relies on it.
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* arrow = engine::GameObject::Create("Arrow", &indicatorObject->transform());
            arrow->AddComponent<engine::SpriteRenderer>();
            arrows.push_back(arrow);
            indicator->tArrows.emplace_back(arrow);
        }
        back = engine::GameObject::Create("WindBack", &ship->transform());
        // The sprite sits on a child of the background: colour is read from the child, rotation
        // from the parent.
        backSprite = engine::GameObject::Create("Sprite", &back->transform())->AddComponent<engine::SpriteRenderer>();
        indicator->tWindBack = back;
    }

    void Head(float yaw) { ship->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0)); }

    engine::GameObject* ship = nullptr;
    WindDirectionShow* indicator = nullptr;
    std::vector<engine::GameObject*> arrows;
    engine::GameObject* back = nullptr;
    engine::SpriteRenderer* backSprite = nullptr;
};

TEST_F(WindDirectionShowTest, LaunchesOneArrowEvery57StepsInTurnAtTheFarEnd) {
    // Six launches for five arrows make the cycle wrap: launch 5 gives iter 6, div 0 and divNext
    // 1. It falls on step 342 and arrow 4 went out on step 285, hence the 57 steps of glide
    // checked after the loop, which end at z = 51.45.
    for (int launch = 0; launch < 6; ++launch) {
        SCOPED_TRACE(testing::Message() << "launch " << launch);
        // After 56 steps the count must still be the old one; the single step that follows makes
        // the launch.
        engine->StepFrames(56, kFrame);
        EXPECT_EQ(indicator->iter, launch);
        engine->Step(kFrame);
        const int launched = launch % 5;
        EXPECT_EQ(indicator->iter, launch + 1);
        EXPECT_EQ(indicator->div, launched);
        EXPECT_EQ(indicator->divNext, (launched + 1) % 5);
        EXPECT_EQ(arrows[static_cast<std::size_t>(launched)]->transform().localPosition(), engine::Vector3(0, 0.1f, 60));
        EXPECT_NEAR(arrows[static_cast<std::size_t>(launched)]->GetComponent<engine::SpriteRenderer>()->color.a, 0.07f, 1e-6);
    }
    // The first arrow was launched again; the one before it glided 57 steps toward the centre.
    EXPECT_NEAR(arrows[4]->transform().localPosition().z, 60 - 57 * 0.15f, 1e-3);
    EXPECT_EQ(indicator->transform().forward(), engine::Vector3(0, 0, 1));
}

// The rows share one scene and depend on their order, since a row that keeps the last look is
// checked against what the row before it left.
TEST_F(WindDirectionShowTest, BackgroundLightsUpAsTheShipHeadsIntoTheWind) {
    struct Case {
        const char* what;
        float yaw;
        engine::Vector3 wind;
        // The fade fits 1 - angle / 34, held at 0: 17 degrees gives 0.5, while 34 and 34.9 both
        // give 0. At 35.1 nothing is updated, so the 0.5 of the previous row stays.
        float alpha;
        bool follows;  // the background takes the indicator's rotation
    };
    const Case cases[] = {
        {"dead ahead", 0, {0, 0, 1}, 1, true},
        {"half way", 17, {0, 0, 1}, 0.5f, true},
        {"35 degrees off keeps the last look", 35.1f, {0, 0, 1}, 0.5f, false},
        {"just under 35 degrees off is clear", 34.9f, {0, 0, 1}, 0, true},
        {"34 degrees off is clear", 34, {0, 0, 1}, 0, true},
        {"far off keeps the last look", 120, {0, 0, 1}, 0, false},
        {"no wind counts as dead ahead", 90, {0, 0, 0}, 1, true},
    };
    // Carries the rotation from row to row, so that a row with follows false can show that the
    // background did not turn with the ship.
    engine::Quaternion lastBackRotation = back->transform().localRotation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindContorller::S().VectWind = c.wind;
        Head(c.yaw);
        engine->Step(kFrame);
        EXPECT_NEAR(backSprite->color.a, c.alpha, 1e-5);
        EXPECT_EQ(backSprite->color.r, 1.0f);
        EXPECT_EQ(backSprite->color.g, 0.0f);
        const engine::Quaternion expected = c.follows ? indicator->transform().localRotation() : lastBackRotation;
        EXPECT_EQ(back->transform().localRotation(), expected);
        lastBackRotation = back->transform().localRotation();
    }
}

}  // namespace
