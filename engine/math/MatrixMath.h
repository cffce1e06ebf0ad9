#pragma once

// 4x4 matrices (glm, column-major storage: m[column][row]). Points and directions are column vectors
// multiplied from the right, so a * b applies b first. Rows and columns below are numbered 0..3.

#include "engine/math/MathTypes.h"

namespace engine
{
inline Matrix4x4 Matrix4x4Identity()
{
    return Matrix4x4(1.0f);
}
inline Matrix4x4 Matrix4x4Zero()
{
    return Matrix4x4(0.0f);
}
Matrix4x4 Matrix4x4Translate(const Vector3& translation);
Matrix4x4 Matrix4x4Rotate(const Quaternion& rotation);
Matrix4x4 Matrix4x4Scale(const Vector3& scale);
/// Translate * Rotate * Scale: a point is scaled, then rotated, then moved, as a transform places its
/// local points.
Matrix4x4 Matrix4x4TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

/// The inverse; a matrix that has none (determinant 0, or not finite) gives the zero matrix.
Matrix4x4 Inverse(const Matrix4x4& m);
Matrix4x4 Transpose(const Matrix4x4& m);
float Determinant(const Matrix4x4& m);

/// Full projective transform of a point: (m * (p, 1)).xyz / w; a w of 0 leaves the division out.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
/// Affine transform of a point: the last row is taken to be (0, 0, 0, 1).
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
/// Transform of a direction: rotation and scale only, no translation.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction);

Vector4 GetRow(const Matrix4x4& m, int row);
Vector4 GetColumn(const Matrix4x4& m, int column);
void SetRow(Matrix4x4& m, int row, const Vector4& value);
void SetColumn(Matrix4x4& m, int column, const Vector4& value);
/// The element at (row, column), as the engine names them m00..m33 (m23 is row 2, column 3).
inline float& Element(Matrix4x4& m, int row, int column)
{
    return m[column][row];
}
inline float Element(const Matrix4x4& m, int row, int column)
{
    return m[column][row];
}

}  // namespace engine
