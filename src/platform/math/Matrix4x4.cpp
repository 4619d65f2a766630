/*
 * Builds, inverts and applies 4x4 transforms on column vectors. TRS and Perspective start from the
 * identity that the default constructor gives and overwrite only the entries they need.
 * MultiplyPoint runs the full product and divides by w, while MultiplyPoint3x4 adds the
 * translation column to MultiplyVector's result and skips the divide.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Columns are the rotated, scaled axes followed by the position.
    Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                       rotation * Vector3::Forward() * scale.z};
    // The bottom row stays 0, 0, 0, 1 from the identity, which is what MultiplyPoint3x4 relies on.
    Matrix4x4 m;
    for (int column = 0; column < 3; ++column) {
        m(0, column) = axes[column].x;
        m(1, column) = axes[column].y;
        m(2, column) = axes[column].z;
    }
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    float focal = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m(0, 0) = focal / aspect;
    m(1, 1) = focal;
    // zNear and zFar must differ. With 1 and 3 the two depth terms are 2 and -3: z = 1 gives -1 /
    // 1 = -1, and z = 3 gives 3 / 3 = 1.
    m(2, 2) = (zFar + zNear) / (zFar - zNear);
    m(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    m(3, 2) = 1.0f;
    // Clears the identity's 1 so that w is exactly the view-space z.
    m(3, 3) = 0.0f;
    return m;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion through the 2x2 minors of the top and bottom row pairs.
    const Matrix4x4& m = *this;
    // The s minors come from rows 0 and 1, the c minors from rows 2 and 3. Each s pairs with the c
    // of the two remaining columns, so the indices in a determinant term add up to 5: s0 uses
    // columns 0 and 1, c5 columns 2 and 3.
    float s0 = m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1);
    float s1 = m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2);
    float s2 = m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3);
    float s3 = m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2);
    float s4 = m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3);
    float s5 = m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3);
    float c5 = m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3);
    float c4 = m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3);
    float c3 = m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2);
    float c2 = m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3);
    float c1 = m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2);
    float c0 = m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1);
    float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    Matrix4x4 r;
    // Only an exact zero counts as singular; a tiny determinant still gives a result with very
    // large entries. The fill is needed because r starts as the identity.
    if (determinant == 0.0f) {
        r.values_.fill(0.0f);
        return r;
    }
    float k = 1.0f / determinant;
    // These are the cofactors already transposed: r(row, column) leaves out row "column" and
    // column "row" of m. Columns 0 and 1 of r use the c minors, columns 2 and 3 the s minors.
    r(0, 0) = (m(1, 1) * c5 - m(1, 2) * c4 + m(1, 3) * c3) * k;
    r(0, 1) = (-m(0, 1) * c5 + m(0, 2) * c4 - m(0, 3) * c3) * k;
    r(0, 2) = (m(3, 1) * s5 - m(3, 2) * s4 + m(3, 3) * s3) * k;
    r(0, 3) = (-m(2, 1) * s5 + m(2, 2) * s4 - m(2, 3) * s3) * k;
    r(1, 0) = (-m(1, 0) * c5 + m(1, 2) * c2 - m(1, 3) * c1) * k;
    r(1, 1) = (m(0, 0) * c5 - m(0, 2) * c2 + m(0, 3) * c1) * k;
    r(1, 2) = (-m(3, 0) * s5 + m(3, 2) * s2 - m(3, 3) * s1) * k;
    r(1, 3) = (m(2, 0) * s5 - m(2, 2) * s2 + m(2, 3) * s1) * k;
    r(2, 0) = (m(1, 0) * c4 - m(1, 1) * c2 + m(1, 3) * c0) * k;
    r(2, 1) = (-m(0, 0) * c4 + m(0, 1) * c2 - m(0, 3) * c0) * k;
    r(2, 2) = (m(3, 0) * s4 - m(3, 1) * s2 + m(3, 3) * s0) * k;
    r(2, 3) = (-m(2, 0) * s4 + m(2, 1) * s2 - m(2, 3) * s0) * k;
    r(3, 0) = (-m(1, 0) * c3 + m(1, 1) * c1 - m(1, 2) * c0) * k;
    r(3, 1) = (m(0, 0) * c3 - m(0, 1) * c1 + m(0, 2) * c0) * k;
    r(3, 2) = (-m(3, 0) * s3 + m(3, 1) * s1 - m(3, 2) * s0) * k;
    r(3, 3) = (m(2, 0) * s3 - m(2, 1) * s1 + m(2, 2) * s0) * k;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector4 v = *this * Vector4(point, 1.0f);
    // Needs a non-zero w; under a Perspective matrix that rules out points with z = 0.
    return v.Xyz() / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + Vector3{(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * vector.x + m(0, 1) * vector.y + m(0, 2) * vector.z,
            m(1, 0) * vector.x + m(1, 1) * vector.y + m(1, 2) * vector.z,
            m(2, 0) * vector.x + m(2, 1) * vector.y + m(2, 2) * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The separate result lets a caller assign the product back to one of its operands. Applied to
    // a vector, a * b acts with b first, then a.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i) sum += a(row, i) * b(i, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    float out[4];
    for (int row = 0; row < 4; ++row) {
        // The last column is scaled by v.w, so translation moves a vector with w = 1 and leaves
        // one with w = 0 alone.
        out[row] = m(row, 0) * v.x + m(row, 1) * v.y + m(row, 2) * v.z + m(row, 3) * v.w;
    }
    return {out[0], out[1], out[2], out[3]};
}

}  // namespace engine
