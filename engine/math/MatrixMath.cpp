/*
 * Builds transforms and applies them to points and directions. glm matrices are indexed by column
 * and then row, so a translation sits in m[3], and reading or writing a row touches all four
 * columns.
 */
#include "engine/math/MatrixMath.h"

#include <cmath>

namespace engine
{
Matrix4x4 Matrix4x4Translate(const Vector3& translation)
{
    Matrix4x4 m(1.0f);
    m[3] = Vector4(translation, 1.0f);
    return m;
}

Matrix4x4 Matrix4x4Rotate(const Quaternion& rotation)
{
    // Normalising first keeps a quaternion that is not of unit length from adding scale to the
    // matrix.
    return glm::mat4_cast(glm::normalize(rotation));
}

Matrix4x4 Matrix4x4Scale(const Vector3& scale)
{
    Matrix4x4 m(1.0f);
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    m[2][2] = scale.z;
    return m;
}

Matrix4x4 Matrix4x4TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale)
{
    Matrix4x4 m = Matrix4x4Rotate(rotation);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so a point
    // is scaled, then rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(translation, 1.0f);
    return m;
}

Matrix4x4 Inverse(const Matrix4x4& m)
{
    const float determinant = glm::determinant(m);
    // A singular matrix yields the zero matrix instead of a division by zero.
    if (determinant == 0.0f || !std::isfinite(determinant))
        return Matrix4x4(0.0f);
    return glm::inverse(m);
}

Matrix4x4 Transpose(const Matrix4x4& m)
{
    return glm::transpose(m);
}

float Determinant(const Matrix4x4& m)
{
    return glm::determinant(m);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point)
{
    const Vector4 p = m * Vector4(point, 1.0f);
    // With w at 0 there is nothing to divide by, so x, y and z are returned as they are.
    if (p.w == 0.0f)
        return Vector3(p);
    return Vector3(p) / p.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point)
{
    // Ignores the bottom row, so it agrees with MultiplyPoint only when that row is 0, 0, 0, 1.
    return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z + Vector3(m[3]);
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction)
{
    // Leaves out m[3], so translation does not affect directions.
    return Vector3(m[0]) * direction.x + Vector3(m[1]) * direction.y + Vector3(m[2]) * direction.z;
}

Vector4 GetRow(const Matrix4x4& m, int row)
{
    return Vector4(m[0][row], m[1][row], m[2][row], m[3][row]);
}

Vector4 GetColumn(const Matrix4x4& m, int column)
{
    return m[column];
}

void SetRow(Matrix4x4& m, int row, const Vector4& value)
{
    m[0][row] = value.x;
    m[1][row] = value.y;
    m[2][row] = value.z;
    m[3][row] = value.w;
}

void SetColumn(Matrix4x4& m, int column, const Vector4& value)
{
    m[column] = value;
}

}  // namespace engine
