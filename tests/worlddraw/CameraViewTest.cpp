/*
 * Checks that a CameraView built from a Camera agrees with that camera. World points pushed
 * through its view-projection matrix must land on the pixels WorldToScreenPoint gives, the clip
 * planes must land on the ends of the depth range, and Sees must sort spheres lying near the edges
 * of the view. The fixture hangs the camera under a parent object, and each test sets the screen
 * size before it builds the view. The GPU's arithmetic is repeated on the CPU, so nothing is
 * drawn.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "platform/worlddraw/CameraView.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class CameraViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // The camera hangs under a second object so that its world pose is the product of two
        // transforms; a view that read only the local pose would fail once the rig moves.
        rig = GameObject::Create("Rig");
        auto* eye = GameObject::Create("Main Camera", &rig->transform());
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
    }
    GameObject* rig = nullptr;
    Camera* camera = nullptr;
};

// The rig's values are set in world space and the camera's relative to the rig. Angles are in
// degrees.
struct Pose {
    Vector3 rigPosition, rigEuler, position, euler;
    float fieldOfView, nearPlane, farPlane;
    int width, height;
};

// The GPU's pixel for a world point, from the view-projection as the shader applies it.
Vector3 GpuScreenPoint(const CameraView& view, Vector3 world, int width, int height) {
    // Dividing by w gives -1 to 1 across the screen, which is then stretched to pixels: 0.5 on a
    // width of 1280 becomes (0.5 + 1) * 0.5 * 1280 = 960. The undivided w is returned as the
    // depth, to be compared with the z of WorldToScreenPoint.
    const Vector4 clip = view.viewProjection() * Vector4(world, 1);
    return {(clip.x / clip.w + 1) * 0.5f * static_cast<float>(width),
            (clip.y / clip.w + 1) * 0.5f * static_cast<float>(height), clip.w};
}

TEST_F(CameraViewTest, PutsEveryPointOnThePixelTheCameraProjectsItTo) {
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 60, 0.3f, 1000, 1920, 1080},
        {{5, 2, -3}, {0, 40, 0}, {0, 12, -30}, {15, 0, 0}, 60, 0.3f, 1000, 1280, 720},
        {{-40, 0, 200}, {0, 200, 0}, {3, 8, -20}, {-25, 30, 10}, 35, 1, 3000, 800, 600},
        {{0, 0, 0}, {0, 0, 0}, {0, 50, 0}, {90, 0, 0}, 75, 0.1f, 500, 1080, 1920},
    };
    // The last point lies behind the camera, where w is negative; both projections must still
    // agree there.
    const Vector3 points[] = {{0, 0, 10}, {7, 3, 12}, {-20, -5, 60}, {100, 40, 300}, {2, -1, -1}};
    for (const Pose& pose : poses) {
        Application::Facts().screenWidth = pose.width;
        Application::Facts().screenHeight = pose.height;
        rig->transform().SetPosition(pose.rigPosition);
        rig->transform().SetEulerAngles(pose.rigEuler);
        camera->transform().SetLocalPosition(pose.position);
        camera->transform().SetLocalEulerAngles(pose.euler);
        camera->fieldOfView = pose.fieldOfView;
        camera->nearClipPlane = pose.nearPlane;
        camera->farClipPlane = pose.farPlane;
        // Built last, when the screen size, both transforms and the lens all hold this pose's
        // values.
        const CameraView view(*camera);
        for (const Vector3 local : points) {
            // Points spread round what the camera looks at, some of them off the screen.
            const Vector3 world = camera->transform().TransformPoint(local);
            const Vector3 expected = camera->WorldToScreenPoint(world);
            const Vector3 drawn = GpuScreenPoint(view, world, pose.width, pose.height);
            EXPECT_NEAR(drawn.x, expected.x, 0.05f) << "field of view " << pose.fieldOfView;
            EXPECT_NEAR(drawn.y, expected.y, 0.05f) << "field of view " << pose.fieldOfView;
            // The tolerance grows with distance, 0.3 at a depth of 300, and the floor of 1 keeps
            // it positive for the point behind the camera.
            EXPECT_NEAR(drawn.z, expected.z, 1e-3f * std::max(1.0f, expected.z));
        }
        // The clip planes are where GL's depth runs from -1 to 1.
        const Vector4 nearest =
            view.viewProjection() * Vector4(camera->transform().TransformPoint({0, 0, pose.nearPlane}), 1);
        const Vector4 farthest =
            view.viewProjection() * Vector4(camera->transform().TransformPoint({0, 0, pose.farPlane}), 1);
        EXPECT_NEAR(nearest.z / nearest.w, -1, 1e-3f);
        EXPECT_NEAR(farthest.z / farthest.w, 1, 1e-3f);
    }
}

TEST_F(CameraViewTest, SeesASphereThatReachesIntoTheViewAndNotOneBesideOrBehindIt) {
    Application::Facts().screenWidth = 1600;
    Application::Facts().screenHeight = 900;
    const CameraView view(*camera);
    // The right edge of the view 100 ahead lies at 100 * tan(30) * 16/9, about 102.6 across.
    EXPECT_TRUE(view.Sees({0, 0, 100}, 1));
    // The distance that counts is square to the slanted side plane. At 104 the centre is about 1.4
    // past the edge measured across, or 0.95 from the plane, so a radius of 2 reaches in; at 106
    // it is about 2.3 away and does not.
    EXPECT_TRUE(view.Sees({104, 0, 100}, 2));
    EXPECT_FALSE(view.Sees({106, 0, 100}, 2));
    EXPECT_FALSE(view.Sees({0, 0, -10}, 5));
    // The sphere's nearest point is 1005 ahead, so this relies on the camera's default far plane
    // being closer than that.
    EXPECT_FALSE(view.Sees({0, 0, 1010}, 5));
}

}  // namespace
