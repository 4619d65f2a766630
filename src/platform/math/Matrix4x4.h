#pragma once
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

// A 4x4 transform stored column-major (ready for GL upload), acting on column vectors.
class Matrix4x4 {
  public:
    constexpr Matrix4x4() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    static constexpr Matrix4x4 Identity() { return {}; }

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Maps view space (camera looking along +z, left-handed) to clip space: x and y over w give
    // -1..1 across the field of view, z over w goes from -1 at zNear to 1 at zFar, w is the depth.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);

    float operator()(int row, int column) const { return values_[column * 4 + row]; }
    float& operator()(int row, int column) { return values_[column * 4 + row]; }
    const float* Data() const { return values_.data(); }

    // All zero when the matrix is singular.
    Matrix4x4 Inverse() const;

    // Full projective transform, dividing by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the bottom row): faster for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);

  private:
    std::array<float, 16> values_;
};

}  // namespace engine
