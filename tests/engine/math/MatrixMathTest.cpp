/*
 * Checks 4x4 transform matrices against the same placement done step by step with vectors and
 * quaternions. Matrices act on column vectors, so in a product the rightmost factor applies first
 * and a parent stands to the left of its child. The remaining tests cover the inverse, the
 * perspective divide and the row and column access.
 */
#include "engine/math/MatrixMath.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectNear;

// How a transform places a local point: scale, then rotate, then move.
Vector3 Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale, const Vector3& point)
{
    // The inner product is component by component and must come before the rotation, or an uneven
    // scale would stretch along the wrong axes.
    return position + rotation * (scale * point);
}
}  // namespace

TEST(MatrixMath, TrsScalesThenRotatesThenTranslates)
{
    const Vector3 t(1, -2, 3);
    const Quaternion r = QuaternionFromEuler(Vector3(30, 60, 90));
    const Vector3 s(2, 3, 0.5f);
    const Matrix4x4 m = Matrix4x4TRS(t, r, s);
    const Vector3 points[] = {Vector3(0.0f), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(-4, 5, 6)};
    for (const Vector3& p : points)
    {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y << ", " << p.z);
        ExpectNear(MultiplyPoint3x4(m, p), Place(t, r, s, p));
        ExpectNear(MultiplyPoint(m, p), Place(t, r, s, p));
        // A direction takes the scale and rotation but not the translation.
        ExpectNear(MultiplyVector(m, p), r * (s * p));
    }
    ExpectNear(m, Matrix4x4Translate(t) * Matrix4x4Rotate(r) * Matrix4x4Scale(s), 1e-5f);
}

TEST(MatrixMath, ParentTimesChildPlacesLikeNestedTransforms)
{
    const Vector3 parentPosition(5, 0, -1);
    const Quaternion parentRotation = QuaternionAngleAxis(90.0f, Vector3Up());
    const Vector3 parentScale(2.0f);
    const Vector3 childPosition(0, 1, 1);
    const Quaternion childRotation = QuaternionAngleAxis(45.0f, Vector3Right());
    const Vector3 childScale(1, 1, 3);
    const Matrix4x4 world = Matrix4x4TRS(parentPosition, parentRotation, parentScale) *
                            Matrix4x4TRS(childPosition, childRotation, childScale);
    const Vector3 local(0.5f, -1.0f, 2.0f);
    const Vector3 expected = Place(parentPosition, parentRotation, parentScale,
                                   Place(childPosition, childRotation, childScale, local));
    ExpectNear(MultiplyPoint3x4(world, local), expected);
    ExpectNear(MultiplyPoint3x4(Inverse(world), expected), local);
}

TEST(MatrixMath, InverseOfASingularMatrixIsZero)
{
    const Matrix4x4 m =
        Matrix4x4TRS(Vector3(1, 2, 3), QuaternionFromEuler(Vector3(10, 20, 30)), Vector3(1, 2, 4));
    ExpectNear(m * Inverse(m), Matrix4x4Identity(), 1e-5f);
    // A scale of 0 on y makes the determinant 0; the zero matrix is returned instead of a result
    // divided by it.
    EXPECT_EQ(Inverse(Matrix4x4Scale(Vector3(1, 0, 1))), Matrix4x4Zero());
}

TEST(MatrixMath, MultiplyPointDividesByW)
{
    Matrix4x4 m = Matrix4x4Identity();
    SetRow(m, 3, Vector4(0, 0, 1, 0));  // w = z
    // Here w = 2, so (2, 4, 2) is halved to (1, 2, 1); MultiplyPoint3x4 leaves out the bottom row
    // and the divide.
    ExpectNear(MultiplyPoint(m, Vector3(2, 4, 2)), Vector3(1, 2, 1));
    ExpectNear(MultiplyPoint3x4(m, Vector3(2, 4, 2)), Vector3(2, 4, 2));
}

TEST(MatrixMath, RowsColumnsAndElements)
{
    const Matrix4x4 m = Matrix4x4Translate(Vector3(7, 8, 9));
    EXPECT_EQ(GetColumn(m, 3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(GetRow(m, 2), Vector4(0, 0, 1, 9));
    EXPECT_EQ(Element(m, 2, 3), 9.0f);

    Matrix4x4 n = Matrix4x4Zero();
    SetRow(n, 1, Vector4(1, 2, 3, 4));
    // The column is written second, so it replaces the 1 at the start of row 1 with 6.
    SetColumn(n, 0, Vector4(5, 6, 7, 8));
    EXPECT_EQ(GetRow(n, 1), Vector4(6, 2, 3, 4));
    // Element gives a reference here, so assigning to it changes the matrix.
    Element(n, 2, 2) = 42.0f;
    EXPECT_EQ(GetColumn(n, 2), Vector4(0, 3, 42, 0));
    // Indexing a matrix yields a column, so column 1 of the transpose must equal row 1 of the
    // original.
    EXPECT_EQ(Transpose(n)[1], GetRow(n, 1));
}

}  // namespace engine
