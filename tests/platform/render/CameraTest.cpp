/*
 * Checks how a camera maps points between world, viewport and screen, and how the main camera is
 * chosen. Before each test the fixture starts the engine and makes one tagged camera in its
 * default pose, which the tests then turn, disable, untag or destroy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        auto* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<Camera>();
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, MapsBetweenWorldViewportAndScreen) {
    ASSERT_EQ(Camera::main(), camera);
    // Straight ahead lands in the middle of the viewport, which runs from 0 to 1, and z keeps the
    // distance in front of the camera.
    const Vector3 ahead = camera->WorldToViewportPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-5f);
    // Right and up in the world are right and up on the screen; behind the camera z is negative.
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 10}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 10}).y, 0.5f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
    // The top edge of the view is half the vertical field of view above the axis.
    EXPECT_NEAR(camera->WorldToViewportPoint({0, std::tan(30.0f * 3.14159265f / 180.0f) * 10, 10}).y, 1.0f, 1e-4f);

    // Moving and turning the camera makes the round trip depend on both its position and its
    // rotation; at the origin a mistake in either could cancel out.
    camera->transform().SetPosition({5, 2, -3});
    camera->transform().SetEulerAngles({10, 40, 0});
    const Vector3 world{7, 3, 12};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    EXPECT_NEAR(screen.x / static_cast<float>(Screen::width()), camera->WorldToViewportPoint(world).x, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    auto* second = GameObject::Create("Second Camera");
    second->SetTag("MainCamera");
    Camera* backup = second->AddComponent<Camera>();
    GameObject& first = camera->gameObject();
    EXPECT_EQ(Camera::main(), camera);
    // Disabling the component, deactivating its object and changing the tag are tried in turn,
    // each undone before the next, so each alone must hand over to the backup.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), backup);
    camera->SetEnabled(true);
    first.SetActive(false);
    EXPECT_EQ(Camera::main(), backup);
    first.SetActive(true);
    first.SetTag("Untagged");
    EXPECT_EQ(Camera::main(), backup);
    first.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);  // made first
    Destroy(&first);
    engine->Step(0.01);
    EXPECT_EQ(Camera::main(), backup);
    backup->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
