#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/SailController.h"
#include "battle/ShipElementHolder.h"
#include "battle/WindContorller.h"
#include "battle/WindDetector.h"
#include "foundation/AppSettings.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "scenes/SailOpening.h"
#include "scenes/ShipLayout.h"
#include "shell/ShipAssets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A part's model as drawn: its vertices in the world.
std::vector<Vector3> Drawn(const GameObject& part) {
    const auto* renderer = part.GetComponent<engine::MeshRenderer>();
    const engine::Mesh* mesh = renderer ? engine::MeshLibrary::Find(renderer->mesh) : nullptr;
    std::vector<Vector3> points;
    if (!mesh) return points;
    for (const auto& v : mesh->vertices) points.push_back(part.transform().TransformPoint(v.position));
    return points;
}

float DrawnHeight(const GameObject& part) {
    const auto points = Drawn(part);
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
    return points.empty() ? 0 : high->y - low->y;
}

// Where the drawn flag streams from its masthead, over the water.
Vector3 FlagStreams(const GameObject& flag) {
    Vector3 sum;
    const auto points = Drawn(flag);
    for (Vector3 p : points) sum = sum + p;
    const Vector3 middle =
        points.empty() ? flag.transform().position() : sum / static_cast<float>(points.size());
    return Vector3::ProjectOnPlane(middle - flag.transform().position(), Vector3::Up());
}

// The battles of the game's build list with the models installed, the wind held where a test
// puts it.
class ShipRiggingSceneTest : public testing_support::EngineTest,
                             public ::testing::WithParamInterface<ShipType> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        AppSettings::SetCurrentShip(ShipAssets::Get(GetParam())->ShipName);
        scenes::InstallGame();
    }
    void Open(const char* scene) {
        engine->Boot(engine::SceneManager::BuildIndexOf(scene));
        engine->StepFrames(1);
        engine::FindObjectOfType<WindContorller>()->SetEnabled(false);
        WindContorller::S().VectWind = {0, 0, -1};
    }
    // Steps `frames`, each time expecting every sail drawn as tall as the opening the animator
    // shows, and the flag streaming downwind.
    void ExpectRiggingFollows(int frames, const std::vector<engine::Ref<GameObject>>& sails,
                              const GameObject& flag, const engine::Animator& blend) {
        const float setHeight = scenes::PlayerShipLayout(GetParam()).sail().y;
        for (int frame = 0; frame < frames; ++frame) {
            engine->StepFrames(1);
            const float opening =
                std::clamp(blend.GetFloat("BlendSails"), scenes::SailOpening::kFurled, 1.0f);
            for (const auto& sail : sails) {
                ASSERT_TRUE(sail);
                ASSERT_NEAR(DrawnHeight(*sail), setHeight * opening, setHeight * 0.02f) << "frame " << frame;
            }
            ASSERT_LT(Vector3::Angle(FlagStreams(flag), -WindContorller::S().VectWind), 3)
                << "frame " << frame;
        }
    }
};

// The newer battle opens the sails at its start; the sail button furls them again, and the flag
// streams with the wind whichever way it blows.
TEST_P(ShipRiggingSceneTest, TheSailsDrawnFollowTheirOpeningAndTheFlagTheWind) {
    Open("Loca_1");
    const auto* holder = engine::FindObjectOfType<ShipElementHolder>();
    ASSERT_NE(holder, nullptr);
    const auto& blend = *holder->GetComponent<engine::Animator>();
    ASSERT_NO_FATAL_FAILURE(ExpectRiggingFollows(110, holder->tMasSails, *holder->tFlag, blend));
    EXPECT_GT(blend.GetFloat("BlendSails"), 1) << "set";

    WindContorller::S().VectWind = {0.6f, 0, 0.8f};
    ASSERT_TRUE(engine::UI::Click("Canvas/Anchor"));
    ASSERT_NO_FATAL_FAILURE(ExpectRiggingFollows(110, holder->tMasSails, *holder->tFlag, blend));
    EXPECT_LT(blend.GetFloat("BlendSails"), 0) << "furled";
}

// The older battle starts furled and sets sail at the sail button, its flag on the wind.
TEST_P(ShipRiggingSceneTest, TheOlderShipsSailsDrawnFollowTheSailButton) {
    Open("Loca_2");
    const auto* wind = engine::FindObjectOfType<WindDetector>();
    ASSERT_NE(wind, nullptr);
    ASSERT_TRUE(wind->animSails && wind->tFlag);
    const auto& blend = *wind->animSails;
    ASSERT_NO_FATAL_FAILURE(ExpectRiggingFollows(10, wind->tMasSails, *wind->tFlag, blend));

    WindContorller::S().VectWind = {-1, 0, 0};
    ASSERT_TRUE(engine::UI::Click("Canvas/ParusButton"));
    ASSERT_NO_FATAL_FAILURE(ExpectRiggingFollows(110, wind->tMasSails, *wind->tFlag, blend));
    EXPECT_GT(blend.GetFloat("BlendSails"), 1) << "set";
}

INSTANTIATE_TEST_SUITE_P(Ships, ShipRiggingSceneTest,
                         ::testing::Values(ShipType::Corvette, ShipType::Shooner, ShipType::Drakar,
                                           ShipType::Frigate),
                         [](const auto& info) { return ShipAssets::Get(info.param)->ShipName; });

}  // namespace
