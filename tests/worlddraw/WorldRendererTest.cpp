/*
 * Renders small scenes through the world renderer and checks the result by reading single pixels
 * back and by looking at the renderer's counters. A test registers meshes by name, adds models
 * that refer to those names, places the camera and calls Draw; only then do the pixels, stats and
 * log describe the scene. The expected pixel comes from the camera's own projection of a world
 * point, so drawing and WorldToScreenPoint have to agree. Camera, renderer, gl and log are state
 * shared through the fixture, and a later Draw in the same test replaces the picture that earlier
 * checks read.
 */
#include <gtest/gtest.h>

#include "WorldDrawTest.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/worlddraw/WorldRenderer.h"

namespace worlddraw_tests {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kSeaBlue{0.1f, 0.3f, 0.55f, 1};

class WorldRendererTest : public WorldDrawTest {
protected:
    // A calm sea below the camera's height, far wider than the view.
    void AddSea() {
        engine::MeshLibrary::Register("test_sea", [] { return Square(kSeaBlue); });
        AddModel("Sea", "test_sea", {0, 0, 0}, {4000, 1, 4000});
    }
    Color Sky() const { return renderer->look().sky; }
};

TEST_F(WorldRendererTest, EachObjectCoversThePixelItsCentreProjectsTo) {
    RegisterBox("red_box", {1, 0, 0, 1});
    RegisterBox("green_box", {0, 1, 0, 1});
    RegisterBox("blue_box", {0, 0, 1, 1});
    camera->transform().SetPosition({2, 3, -8});
    camera->transform().SetEulerAngles({12, 20, 0});
    struct Case {
        const char* mesh;
        Vector3 position;
        int channel;
    };
    // The last number is the colour component that must dominate: 0 red, 1 green, 2 blue. It has
    // to match the colour registered for that mesh.
    const Case cases[] = {
        {"red_box", {3, 1, 6}, 0}, {"green_box", {-1, 2, 4}, 1}, {"blue_box", {9, 0, 8}, 2}};
    for (const Case& c : cases) AddModel(c.mesh, c.mesh, c.position, {1.5f, 1.5f, 1.5f});
    Draw();
    for (const Case& c : cases) {
        const Vector3 screen = camera->WorldToScreenPoint(c.position);
        ASSERT_GT(screen.x, 0);
        ASSERT_LT(screen.x, kWidth);
        const Color pixel = PixelAt(c.position);
        EXPECT_TRUE(Mostly(pixel, c.channel)) << c.mesh << " at " << screen.x << "," << screen.y << ": "
                                              << pixel.r << " " << pixel.g << " " << pixel.b;
    }
}

TEST_F(WorldRendererTest, TurningTheCameraAwayShowsSeaBelowTheHorizonAndSkyAbove) {
    RegisterBox("ship_box", {0.8f, 0.1f, 0.1f, 1});
    AddSea();
    camera->transform().SetPosition({0, 10, -40});
    AddModel("Ship", "ship_box", {0, 4, 0}, {8, 8, 8});
    Draw();
    const Vector3 shipScreen = camera->WorldToScreenPoint({0, 4, 0});
    const int x = static_cast<int>(shipScreen.x);
    // Screen y grows upwards, so the smaller y is the lower pixel. Both must still fall on the
    // ship in the first picture, which proves that the later change at these pixels comes from the
    // turn.
    const int below = static_cast<int>(shipScreen.y) - 4, above = static_cast<int>(shipScreen.y) + 4;
    EXPECT_TRUE(Mostly(gl->At(x, below), 0));
    EXPECT_TRUE(Mostly(gl->At(x, above), 0));

    camera->transform().SetEulerAngles({0, 180, 0});  // the ship is behind it now
    Draw();
    // The ship's centre lay 6 below the camera at a distance of 40, a slope of 0.15. Turned round,
    // a ray of that slope drops the 10 to the sea after about 67 units, well within its extent.
    EXPECT_TRUE(Mostly(gl->At(x, below), 2)) << "sea below the horizon";
    // A sky that is itself bluish could pass the check for blue, so the pixel must also differ
    // from the sky.
    EXPECT_FALSE(Near(gl->At(x, below), Sky(), 0.05f));
    EXPECT_TRUE(Near(gl->At(x, kHeight - 2), Sky())) << "sky above it";
}

TEST_F(WorldRendererTest, WithoutAMainCameraOnlyTheSkyIsDrawn) {
    RegisterBox("red_box", {1, 0, 0, 1});
    AddModel("Box", "red_box", {0, 0, 5}, {4, 4, 4});
    camera->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(gl->At(kWidth / 2, kHeight / 2), Sky()));
    EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(WorldRendererTest, AModelWithoutAMeshShowsItsCollidersAsBoxesAndIsLoggedOnce) {
    engine::MeshRenderer* hull = AddModel("Hull", "no_such_model", {0, 0, 10}, {2, 2, 2});
    auto* collider = hull->gameObject().AddComponent<engine::BoxCollider>();
    collider->SetSize({1, 1, 3});
    collider->SetCenter({1, 0, 0});  // scaled by 2: the box stands 2 to the right
    auto* zone = hull->gameObject().AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);  // a trigger is no solid part of the object
    zone->SetSize({0.2f, 0.2f, 0.2f});
    zone->SetCenter({-2, 0, 0});
    // Several frames are drawn because a message repeated on each Draw would give a count of 3.
    for (int frame = 0; frame < 3; ++frame) Draw();
    const Color plain = renderer->look().missingModel;
    const Color atBox = PixelAt({2, 0, 10});
    EXPECT_GT(atBox.r, 0.3f);
    // The wide tolerance leaves room for shading to alter the plain colour.
    EXPECT_TRUE(Near(atBox, plain, 0.35f)) << atBox.r << " " << atBox.g << " " << atBox.b;
    EXPECT_TRUE(Near(PixelAt({-4, 0, 10}), Sky())) << "the trigger is not drawn";
    // The box's centre is at x = 1 * 2 = 2 and its width is 1 * 2 = 2, so it spans x from 1 to 3
    // and leaves -1 uncovered.
    EXPECT_TRUE(Near(PixelAt({-1, 0, 10}), Sky())) << "the object's centre lies outside its box";
    EXPECT_EQ(log->Count("WorldRenderer: no model named \"no_such_model\"; its colliders are drawn as boxes"),
              1);
}

TEST_F(WorldRendererTest, CopiesOfAMeshAreOneDrawCallAndEveryMeshIsUploadedOnce) {
    RegisterBox("red_box", {1, 0, 0, 1});
    RegisterBox("blue_box", {0, 0, 1, 1});
    for (int i = 0; i < 10; ++i) AddModel("Red", "red_box", {static_cast<float>(i) - 5, -1, 12});
    for (int i = 0; i < 4; ++i) AddModel("Blue", "blue_box", {static_cast<float>(i) - 2, 1.5f, 12});
    AddModel("Far", "blue_box", {0, 0, -30});  // behind the camera: not drawn
    for (int frame = 0; frame < 5; ++frame) {
        Draw();
        EXPECT_EQ(renderer->stats().drawCalls, 2);
        // Ten red and four blue boxes in view, at 12 triangles a box; counting the one behind the
        // camera would give 15.
        EXPECT_EQ(renderer->stats().instances, 14u);
        EXPECT_EQ(renderer->stats().triangles, 14u * 12u);
        // Uploads add up over the frames while the draw counts start afresh with each one, so this
        // stays at 2 only if later frames reuse the meshes.
        EXPECT_EQ(renderer->stats().meshUploads, 2);
    }
}

}  // namespace
}  // namespace worlddraw_tests
