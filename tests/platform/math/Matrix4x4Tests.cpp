/*
 * Pins the 4x4 transforms used to take a point from the world to clip space. Matrices apply to
 * column vectors, so the rightmost factor acts first. The tests check a combined transform against
 * the same steps done by hand, undo it with its inverse, and then chain the inverse of a camera's
 * placement with a perspective projection. The camera looks along +z, and depth maps to -1 at the
 * near plane and 1 at the far plane.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"

namespace engine {
namespace {

void ExpectIdentity(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;
        }
    }
}

const Vector3 kPosition{4, -2, 10};
const Quaternion kRotation = Quaternion::Euler(20, 130, -15);
// Unequal scale factors make the order of scaling and rotating matter; with a uniform scale,
// swapping them would go unnoticed.
const Vector3 kScale{2, 0.5f, 3};

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 m = Matrix4x4::TRS(kPosition, kRotation, kScale);
    Vector3 point{1, 2, -3};
    // The point scales to (2, 1, -9), is then rotated, and is moved last.
    Vector3 expected = kPosition + kRotation * Vector3::Scale(kScale, point);
    EXPECT_EQ(m.MultiplyPoint3x4(point), expected);
    EXPECT_EQ(m.MultiplyPoint(point), expected);
    // MultiplyVector transforms a direction, so the translation must not appear in the result.
    EXPECT_EQ(m.MultiplyVector(point), kRotation * Vector3::Scale(kScale, point));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    Matrix4x4 m = Matrix4x4::TRS(kPosition, kRotation, kScale);
    Matrix4x4 inverse = m.Inverse();
    // Both orders are checked because a wrong inverse can still look nearly right from one side.
    ExpectIdentity(inverse * m);
    ExpectIdentity(m * inverse);
    Vector3 point{1, 2, -3};
    EXPECT_EQ(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point);
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    ExpectIdentity(projection.Inverse() * projection);

    // Flattening the y axis makes the matrix singular. The entries checked must come back as 0,
    // including the corner that is 1 in an ordinary transform, and not as infinities or NaN.
    Matrix4x4 flat = Matrix4x4::TRS(kPosition, kRotation, Vector3{1, 0, 1});
    EXPECT_EQ(flat.Inverse()(0, 0), 0.0f);
    EXPECT_EQ(flat.Inverse()(3, 3), 0.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60;
    const float aspect = 16.0f / 9.0f;
    Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, 0.3f, 1000);
    // Half the height of the view at distance 1, about 0.577 for 60 degrees. It grows with depth,
    // so at depth 20 the top edge lies near 11.5.
    float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);

    Vector3 onAxis = projection.MultiplyPoint({0, 0, 50});
    EXPECT_EQ(onAxis.x, 0.0f);
    EXPECT_EQ(onAxis.y, 0.0f);
    // MultiplyPoint divides by w, so these are the depths after the perspective division.
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, 1000}).z, 1.0f, 1e-4f);
    // Screen edges; +x stays on the right and +y at the top.
    Vector3 top = projection.MultiplyPoint({0, halfHeight * 20, 20});
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    EXPECT_EQ(top.x, 0.0f);
    Vector3 right = projection.MultiplyPoint({aspect * halfHeight * 20, 0, 20});
    EXPECT_NEAR(right.x, 1.0f, 1e-5f);
    EXPECT_EQ(right.y, 0.0f);
    EXPECT_NEAR((projection * Vector4(Vector3{1, 2, 7}, 1)).w, 7.0f, 1e-5f);  // w carries the depth
}

TEST(Matrix4x4, CameraLookingAtAPointPutsItInTheCentre) {
    Vector3 eye{0, 10, -20};
    Vector3 target{3, 0, 5};
    // TRS places the camera in the world; its inverse brings world points into the camera's frame.
    Matrix4x4 worldToCamera =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::One()).Inverse();
    // The view step stands on the right because it has to happen before the projection.
    Matrix4x4 worldToClip = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000) * worldToCamera;
    Vector3 centre = worldToClip.MultiplyPoint(target);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    // Inverting worldToCamera turns the camera's own right direction into a world direction. A
    // point moved that way from the target must land right of the centre.
    Vector3 aside =
        worldToClip.MultiplyPoint(target + worldToCamera.Inverse().MultiplyVector(Vector3::Right()));
    EXPECT_GT(aside.x, 0.0f);
}

}  // namespace
}  // namespace engine
