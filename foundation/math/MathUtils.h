#pragma once

// MathUtils: small numeric operations used across the game. Its approximate comparison, `Almost`
// (|a - b| <= tolerance, 1e-5 by default, inclusive), is the game's way of testing floats for equality;
// the engine's relative test is `engine::Mathf::Approximately`. None of these change their arguments.
//
// Sections: constants and the operation codes; approximate comparisons; building and taking apart
// vectors; aggregates of float lists; interpolation; validity, bits and small integer operations; polar
// coordinates; geometry queries (MathUtilsGeometry.cpp).

#include <cstdint>
#include <span>

#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "foundation/math/PolarCoord.h"

namespace engine
{
class Collider;
}

namespace holms
{
namespace MathUtils
{
// --- Constants and operation codes ----------------------------------------------------------------------

inline constexpr float HEART_BPM = 1.2f;
inline constexpr float HEART_SECONDS_PER_BEAT = 0.8333333f;
/// Bound and default accuracy of the bisection in the point-to-ellipse distance.
inline constexpr int MAX_EXPONENT = 127;

/// The default tolerance of the approximate comparisons: the float nearest to 0.00001.
inline constexpr float kDefaultTolerance = 1e-5f;

/// How values are combined; designers pick one on components.
enum class Operation : std::int32_t
{
    SUM = 0,
    MULTIPLY = 1,
    MAX = 2,
    MIN = 3,
    AVERAGE = 4,
    MEDIAN = 5,
    DIFFERENCE = 6,
    ZERO = 7,
    ONE = 8,
};
ENUM_NAMES(Operation, SUM, MULTIPLY, MAX, MIN, AVERAGE, MEDIAN, DIFFERENCE, ZERO, ONE)

// --- Approximate comparisons (inclusive; false when an operand is NaN) ----------------------------------

bool Almost(float a, float b, float tolerance = kDefaultTolerance);
bool Almost(const engine::Vector2& a, const engine::Vector2& b, float tolerance = kDefaultTolerance);
bool Almost(const engine::Vector3& a, const engine::Vector3& b, float tolerance = kDefaultTolerance);
bool Almost(const engine::Vector4& a, const engine::Vector4& b, float tolerance = kDefaultTolerance);
bool AlmostZero(float value, float tolerance = kDefaultTolerance);
bool NotAlmostZero(float value, float tolerance = kDefaultTolerance);
/// True while the spread of `first` and the values stays within 1e-5; true for no values.
bool AllAlmost(float first, std::span<const float> values);

// --- Building and taking apart vectors ------------------------------------------------------------------

engine::Vector3 WithX(const engine::Vector3& v, float x);
engine::Vector3 WithY(const engine::Vector3& v, float y);
engine::Vector3 WithZ(const engine::Vector3& v, float z);
engine::Vector2 WithX(const engine::Vector2& v, float x);
engine::Vector2 WithY(const engine::Vector2& v, float y);
engine::Vector2 XY(const engine::Vector3& v);
engine::Vector2 YZ(const engine::Vector3& v);
engine::Vector2 XZ(const engine::Vector3& v);
engine::Vector3 ToVec3XY(const engine::Vector2& v, float z = 0.0f);
engine::Vector3 ToVec3YZ(const engine::Vector2& v, float x = 0.0f);
engine::Vector3 ToVec3XZ(const engine::Vector2& v, float y = 0.0f);
engine::Vector3 SwizzleXZY(const engine::Vector3& v);
engine::Vector2 Multiply(const engine::Vector2& a, const engine::Vector2& b);
engine::Vector3 Multiply(const engine::Vector3& a, const engine::Vector3& b);
/// Component-wise a / b, where a zero divisor gives 0.
engine::Vector3 Divide(const engine::Vector3& a, const engine::Vector3& b);
/// a scaled down to length `limit` when it is longer, else a.
engine::Vector3 LimitMagnitude(const engine::Vector3& a, float limit);
/// The normal flipped to point upwards; a horizontal normal stays as it is.
engine::Vector3 UpNormal(const engine::Vector3& normal);
engine::Vector3 UpNormal(const engine::Plane& plane);
/// Counter-clockwise rotation by θ radians.
engine::Vector2 RotateVec2(const engine::Vector2& v, float radians);

// --- Aggregates (floats sum in 32-bit floats, integers in wrapping 32-bit integers) ---------------------

float Sum(std::span<const float> values);
std::int32_t Sum(std::span<const std::int32_t> values);
/// 1 for no values.
float Product(std::span<const float> values);
/// The lowest finite float for no values.
float Max(std::span<const float> values);
/// The highest finite float for no values.
float Min(std::span<const float> values);
/// 0 for no values.
float Average(std::span<const float> values);
/// The middle value of a sorted copy, or the mean of the two middle ones; 0 for no values.
float Median(std::span<const float> values);
/// As above in integers: the two middle values' sum halved, truncating towards zero.
std::int32_t Median(std::span<const std::int32_t> values);
/// The largest minus the smallest value; 0 for no values.
float Difference(std::span<const float> values);

/// Two values combined by the operation: a + b, a * b, the larger, the smaller, the mean, a (the first
/// operand), |a - b|, 0, 1; an unknown code gives 0.
float Apply(Operation operation, float a, float b);
/// The values combined by the operation (DIFFERENCE is Max - Min); an unknown code gives 0.
float Apply(Operation operation, std::span<const float> values);

// --- Interpolation --------------------------------------------------------------------------------------

/// a + (b - a) * clamp01(dt / seconds) while the game plays and seconds > 0; b otherwise. Called once a
/// frame, it closes that fraction of the remaining gap (an exponential approach).
float LerpInSeconds(float a, float b, float seconds, float dt);
engine::Color LerpInSeconds(const engine::Color& a, const engine::Color& b, float seconds, float dt);
/// The same over this frame's scaled delta time.
float LerpInSeconds(float a, float b, float seconds);
engine::Color LerpInSeconds(const engine::Color& a, const engine::Color& b, float seconds);
/// Each axis with its own factor, each clamped to 0..1.
engine::Vector3 AxisLerp(const engine::Vector3& a, const engine::Vector3& b, float tx, float ty, float tz);
engine::Vector3 LerpUnclamped(const engine::Vector3& a, const engine::Vector3& b, float ratio);
/// Degrees, the short way round (180 turns positively), unclamped.
float LerpAngleUnclamped(float a, float b, float ratio);

// --- Validity, bits and small integer operations --------------------------------------------------------

/// Neither infinite nor NaN (every component).
bool IsValid(float value);
bool IsValid(const engine::Vector2& v);
bool IsValid(const engine::Vector3& v);
bool IsValid(const engine::Quaternion& q);
bool XOR(bool a, bool b);
/// The number of 1 bits of the two's-complement pattern (-1 gives 32).
int CountSparseBits(std::int32_t value);
/// The same by the parallel bit-sum method.
int CountBitsMIT(std::int32_t value);
/// Values from 20 up keep only their leading digit (35 -> 30, 150 -> 100); smaller ones stay.
std::int32_t FloorToLeadingDigit(std::int32_t value);

// --- Polar coordinates ----------------------------------------------------------------------------------

/// Latitude from the horizontal plane, longitude from +z towards +x, both in degrees; the length as radius.
PolarCoord CartesianToPolar(const engine::Vector3& p);
/// (radius, 0, 0) turned by the latitude about +z, then by longitude - 90 about +y.
engine::Vector3 PolarToCartesian(const PolarCoord& coord);
engine::Vector3 PolarToCartesian(float latitude, float longitude, float radius);

// --- Geometry queries -------------------------------------------------------------------------------
// Segments must have non-zero length and triangles non-zero area; for degenerate input the results are
// whatever the formulas give (a zero-length segment answers its end point; no NaN escapes).

float DistanceSq(const engine::Vector3& a, const engine::Vector3& b);
/// The point of segment AB nearest to `pos`.
engine::Vector3 ClosestPointOnLine(const engine::Vector3& a, const engine::Vector3& b,
                                   const engine::Vector3& pos);
engine::Vector2 ClosestPointOnLine(const engine::Vector2& a, const engine::Vector2& b,
                                   const engine::Vector2& pos);
float LineDistanceToPointSq(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& pos);
float LineDistanceToPointSq(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& pos);
/// To the segment from the ray's origin to its point at `rayDistance`.
float RayDistanceToPointSq(const engine::Ray& ray, const engine::Vector3& pos, float rayDistance = 1000.0f);
float DistanceBetweenLineSegments(const engine::Vector3& a0, const engine::Vector3& a1,
                                  const engine::Vector3& b0, const engine::Vector3& b1);
/// The point of segment A nearest to segment B.
engine::Vector3 ClosestPointOnLineToOtherLine(const engine::Vector3& a0, const engine::Vector3& a1,
                                              const engine::Vector3& b0, const engine::Vector3& b1);
/// Both rays as unbounded lines; false (and zero) when they are parallel.
bool ClosestPointOnRayAToRayB(engine::Vector3& result, const engine::Vector3& originA,
                              const engine::Vector3& directionA, const engine::Vector3& originB,
                              const engine::Vector3& directionB);

/// A point on the line counts as being on the same side as anything.
bool ArePointsOnSameSideOfLine(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& a,
                               const engine::Vector3& b);
/// Barycentric: the edges AB and AC count as inside (not B and C themselves), the edge BC as outside.
bool IsPointInsideTriangle(const engine::Vector3& point, const engine::Vector3& a, const engine::Vector3& b,
                           const engine::Vector3& c);
/// Inside the collider's world bounds, and a ray from beyond the bounds' maximum corner towards the
/// point crosses the collider's surface before reaching it.
bool IsPointInsideCollider(const engine::Vector3& pos, const engine::Collider& collider);
/// Strictly inside the origin-centred, axis-aligned ellipse of radii (rx, ry).
bool NormalisedPointInsideEllipse(const engine::Vector2& radii, const engine::Vector2& point);

/// Distance from the point to the origin-centred, axis-aligned ellipse curve; the nearest curve point
/// goes to `closest`.
float DistancePointEllipse(const engine::Vector2& radii, const engine::Vector2& point,
                           engine::Vector2& closest);
/// The array form: any point, any axis order. `accuracy` is kept for callers; the bisection always runs
/// at most 2 x MAX_EXPONENT halvings.
float DistancePointEllipse(const float e[2], const float y[2], float x[2], int accuracy = MAX_EXPONENT);
/// The first-quadrant case: e0 >= e1 > 0 and y0, y1 >= 0.
float DistancePointEllipseSpecial(const float e[2], const float y[2], float x[2],
                                  int accuracy = MAX_EXPONENT);

}  // namespace MathUtils
}  // namespace holms
