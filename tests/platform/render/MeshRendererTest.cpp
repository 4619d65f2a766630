/*
 * Checks when a renderer counts as visible, by testing a sphere around its object against the view
 * of the enabled cameras. The parameterized suite places one sphere per case before a fixed camera
 * and covers the edges of the view. The other suite keeps one model and changes cameras, screen
 * and scale between calls to isVisible, so each answer must follow the state at that moment.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// The name also becomes the suffix of the generated test, so it must be unique and use only
// letters, digits and underscores.
struct SightCase {
    std::string name;
    Vector3 at;
    float radius;
    bool visible;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const SightCase& c) { return os << c.name; }

// A camera at the origin looking along +z: 60 degrees high on a 16:9 screen, near 0.3, far 1000.
class MeshRendererSightTest : public testing_support::EngineTest,
                              public ::testing::WithParamInterface<SightCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        GameObject::Create("Eye")->AddComponent<Camera>();
    }
};

// The distance from the sphere's centre to a slanted edge plane decides, not the sideways gap. At
// height 60 the centre is 2.3 above the edge at 57.7, but only 2.3 * cos 30 = 2.0 from the plane:
// radius 1 stays out, radius 3 reaches in. Far plane: 1002 - 1 is beyond 1000, 1002 - 3 is not.
TEST_P(MeshRendererSightTest, ACameraSeesWhatItsViewCutsAtLeastPartly) {
    GameObject* object = GameObject::Create("Model");
    object->transform().SetPosition(GetParam().at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->boundsRadius = GetParam().radius;
    EXPECT_EQ(renderer->isVisible(), GetParam().visible);
}

// At 100 ahead the view reaches 57.7 up and 102.6 to each side.
INSTANTIATE_TEST_SUITE_P(
    Sight, MeshRendererSightTest,
    ::testing::Values(SightCase{"ahead", {0, 0, 100}, 1, true}, SightCase{"behind", {0, 0, -100}, 1, false},
                      SightCase{"just_inside_the_right_edge", {102, 0, 100}, 0.01f, true},
                      SightCase{"just_outside_the_right_edge", {104, 0, 100}, 0.01f, false},
                      SightCase{"outside_the_right_edge_but_reaching_in", {104, 0, 100}, 2, true},
                      SightCase{"over_the_top_edge", {0, 60, 100}, 1, false},
                      SightCase{"below_the_bottom_edge_but_reaching_in", {0, -60, 100}, 3, true},
                      SightCase{"beyond_the_far_plane", {0, 0, 1002}, 1, false},
                      SightCase{"reaching_back_inside_the_far_plane", {0, 0, 1002}, 3, true},
                      SightCase{"nearer_than_the_near_plane", {0, 0, 0.1f}, 0.1f, false}),
    [](const auto& info) { return info.param.name; });

class MeshRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        model = GameObject::Create("Model")->AddComponent<MeshRenderer>();
        model->transform().SetPosition({0, 0, 100});
    }
    MeshRenderer* model = nullptr;
};

TEST_F(MeshRendererTest, AnyEnabledCameraCountsAndAHiddenRendererIsSeenByNone) {
    EXPECT_FALSE(model->isVisible()) << "no camera";
    GameObject* away = GameObject::Create("Away");
    away->AddComponent<Camera>();
    // Half a turn about y makes this camera look along -z, so the model at z 100 is behind it.
    away->transform().SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(model->isVisible());
    GameObject* toward = GameObject::Create("Toward");
    auto* camera = toward->AddComponent<Camera>();
    EXPECT_TRUE(model->isVisible());

    camera->SetEnabled(false);
    EXPECT_FALSE(model->isVisible());
    camera->SetEnabled(true);
    model->SetEnabled(false);
    EXPECT_FALSE(model->isVisible());
    model->SetEnabled(true);
    model->gameObject().SetActive(false);
    EXPECT_FALSE(model->isVisible());
}

// The checks keep what they work out of a camera; every change of it between two checks counts.
TEST_F(MeshRendererTest, TheNextCheckFollowsACameraThatTurnedNarrowedOrWentAway) {
    model->transform().SetPosition({102, 0, 100});  // just inside the right edge on 16:9
    model->boundsRadius = 0.01f;
    auto* camera = GameObject::Create("Eye")->AddComponent<Camera>();
    EXPECT_TRUE(model->isVisible());
    // The half width at distance 100 is 100 * tan 25 * 16 / 9 = 82.9, so the model at 102 falls
    // outside.
    camera->fieldOfView = 50;
    EXPECT_FALSE(model->isVisible()) << "a narrower view";
    camera->fieldOfView = 60;
    EXPECT_TRUE(model->isVisible());
    // With the height unchanged the half width shrinks to 57.7 * 4 / 3 = 77, again short of 102.
    Application::Facts().screenWidth = 1440;  // 4:3
    EXPECT_FALSE(model->isVisible()) << "a narrower screen";
    Application::Facts().screenWidth = 1920;
    EXPECT_TRUE(model->isVisible());
    camera->transform().SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(model->isVisible()) << "turned away";
    camera->transform().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(model->isVisible());
    Destroy(&camera->gameObject());
    // The engine is stepped after Destroy, so the check runs once the frame has dealt with the
    // destroyed object.
    engine->Step(0.01);
    EXPECT_FALSE(model->isVisible()) << "the camera is gone";
}

TEST_F(MeshRendererTest, TheBoundsGrowWithTheLargestAxisOfTheScale) {
    GameObject::Create("Eye")->AddComponent<Camera>();
    // The centre lies 5 beyond the far plane, more than the unscaled default radius covers.
    model->transform().SetPosition({0, 0, 1005});
    EXPECT_FALSE(model->isVisible());
    // Only the y axis can bring the sphere back into view: a scale of 10 stretches the radius past
    // 5, and the zero on z must not flatten it.
    model->transform().SetLocalScale({1, 10, 0});
    EXPECT_TRUE(model->isVisible());
    model->transform().SetLocalScale({0, 0, 0});
    model->transform().SetPosition({0, 0, 100});
    EXPECT_TRUE(model->isVisible()) << "a point in view";
}

}  // namespace
