/*
 * Stateless helpers for floats, vectors, colours, angles, integer bits and polar coordinates.
 * Vector comparisons and validity checks apply the scalar version to each component. The two
 * `Apply` functions choose an operation at run time, one for a pair of values and one for a span,
 * where it draws on the aggregate functions. The timed lerps without a `dt` argument read the
 * engine's frame time and forward to those that take it.
 */
#include "foundation/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"

namespace holms
{
namespace MathUtils
{
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// --- Approximate comparisons ----------------------------------------------------------------------------

bool Almost(float a, float b, float tolerance)
{
    // The tolerance itself still counts as equal. NaN never matches, and neither do two equal
    // infinities, because their difference is NaN.
    return std::fabs(a - b) <= tolerance;
}

bool Almost(const Vector2& a, const Vector2& b, float tolerance)
{
    return Almost(a.x, b.x, tolerance) && Almost(a.y, b.y, tolerance);
}

bool Almost(const Vector3& a, const Vector3& b, float tolerance)
{
    return Almost(a.x, b.x, tolerance) && Almost(a.y, b.y, tolerance) && Almost(a.z, b.z, tolerance);
}

bool Almost(const Vector4& a, const Vector4& b, float tolerance)
{
    return Almost(a.x, b.x, tolerance) && Almost(a.y, b.y, tolerance) && Almost(a.z, b.z, tolerance) &&
           Almost(a.w, b.w, tolerance);
}

bool AlmostZero(float value, float tolerance)
{
    return std::fabs(value) <= tolerance;
}

bool NotAlmostZero(float value, float tolerance)
{
    // Not quite the negation of `AlmostZero`: for NaN both return false.
    return std::fabs(value) > tolerance;
}

// Tracks the spread of the whole set instead of comparing with `first` alone. Values at +0.8 and
// -0.8 tolerances from `first` are each close to it, but their spread of 1.6 tolerances fails. The
// loop stops as soon as the spread is too large.
bool AllAlmost(float first, std::span<const float> values)
{
    float min = first;
    float max = first;
    for (float value : values)
    {
        min = std::min(min, value);
        max = std::max(max, value);
        if (max - min > kDefaultTolerance)
            return false;
    }
    return true;
}

// --- Building and taking apart vectors ------------------------------------------------------------------

Vector3 WithX(const Vector3& v, float x)
{
    return Vector3(x, v.y, v.z);
}

Vector3 WithY(const Vector3& v, float y)
{
    return Vector3(v.x, y, v.z);
}

Vector3 WithZ(const Vector3& v, float z)
{
    return Vector3(v.x, v.y, z);
}

Vector2 WithX(const Vector2& v, float x)
{
    return Vector2(x, v.y);
}

Vector2 WithY(const Vector2& v, float y)
{
    return Vector2(v.x, y);
}

Vector2 XY(const Vector3& v)
{
    return Vector2(v.x, v.y);
}

Vector2 YZ(const Vector3& v)
{
    return Vector2(v.y, v.z);
}

Vector2 XZ(const Vector3& v)
{
    return Vector2(v.x, v.z);
}

Vector3 ToVec3XY(const Vector2& v, float z)
{
    return Vector3(v.x, v.y, z);
}

Vector3 ToVec3YZ(const Vector2& v, float x)
{
    // The 2D components move up one axis: (1, 2) with x = 9 gives (9, 1, 2).
    return Vector3(x, v.x, v.y);
}

Vector3 ToVec3XZ(const Vector2& v, float y)
{
    return Vector3(v.x, y, v.y);
}

Vector3 SwizzleXZY(const Vector3& v)
{
    // Swapping y and z is its own inverse, so applying it twice restores the vector.
    return Vector3(v.x, v.z, v.y);
}

Vector2 Multiply(const Vector2& a, const Vector2& b)
{
    return Vector2(a.x * b.x, a.y * b.y);
}

Vector3 Multiply(const Vector3& a, const Vector3& b)
{
    return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
}

Vector3 Divide(const Vector3& a, const Vector3& b)
{
    // A zero divisor yields 0 for that component instead of infinity or NaN: (6, 4, 2) over (2, 0,
    // 1) is (3, 0, 2).
    const auto reciprocal = [](float divisor) { return divisor == 0.0f ? 0.0f : 1.0f / divisor; };
    return Vector3(a.x * reciprocal(b.x), a.y * reciprocal(b.y), a.z * reciprocal(b.z));
}

Vector3 LimitMagnitude(const Vector3& a, float limit)
{
    // Comparing squares avoids a square root for vectors already within the limit. (3, 4, 0) with
    // limit 2 has 25 > 4 and is scaled to (1.2, 1.6, 0).
    if (engine::SqrMagnitude(a) > limit * limit)
        return engine::Normalized(a) * limit;
    return a;
}

Vector3 UpNormal(const Vector3& normal)
{
    // The dot product with up is the y component, so a normal pointing down is flipped: (0, -1, 0)
    // becomes (0, 1, 0).
    return normal * Mathf::Sign(engine::Dot(normal, Vector3(0.0f, 1.0f, 0.0f)));
}

Vector3 UpNormal(const engine::Plane& plane)
{
    return UpNormal(plane.normal);
}

Vector2 RotateVec2(const Vector2& v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A positive angle turns +x toward +y: (1, 0) by a quarter turn gives (0, 1).
    return Vector2(v.x * c - v.y * s, v.y * c + v.x * s);
}

// --- Aggregates -----------------------------------------------------------------------------------------

float Sum(std::span<const float> values)
{
    float sum = 0.0f;
    for (float value : values)
        sum += value;
    return sum;
}

std::int32_t Sum(std::span<const std::int32_t> values)
{
    // Summing as unsigned makes overflow wrap, where signed overflow would be undefined.
    std::uint32_t sum = 0;
    for (std::int32_t value : values)
        sum += static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(sum);
}

float Product(std::span<const float> values)
{
    // Starts at 1, the neutral factor, which is also the result for an empty span.
    float product = 1.0f;
    for (float value : values)
        product *= value;
    return product;
}

float Max(std::span<const float> values)
{
    // `lowest()` is the most negative float, whereas `min()` is the smallest positive one and
    // would beat negative values. An empty span returns this start value, and NaN entries are
    // passed over because they compare false.
    float max = std::numeric_limits<float>::lowest();
    for (float value : values)
        max = std::max(max, value);
    return max;
}

float Min(std::span<const float> values)
{
    // An empty span returns this largest float, so callers that may have no values need their own
    // check.
    float min = std::numeric_limits<float>::max();
    for (float value : values)
        min = std::min(min, value);
    return min;
}

float Average(std::span<const float> values)
{
    if (values.empty())
        return 0.0f;
    return Sum(values) / static_cast<float>(values.size());
}

float Median(std::span<const float> values)
{
    if (values.empty())
        return 0.0f;
    // Sorting needs a copy because the span is read-only.
    std::vector<float> sorted(values.begin(), values.end());
    // NaN sorts first, so that the order stays strict even for bad data.
    std::sort(sorted.begin(), sorted.end(),
              [](float a, float b) { return std::isnan(a) ? !std::isnan(b) : (!std::isnan(b) && a < b); });
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    // An even count averages the two middle values: 1, 2, 3, 4 gives (2 + 3) * 0.5 = 2.5.
    return (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5f;
}

std::int32_t Median(std::span<const std::int32_t> values)
{
    if (values.empty())
        return 0;
    std::vector<std::int32_t> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    // In 64 bits, so that two large middle values cannot overflow their sum.
    const std::int64_t sum = static_cast<std::int64_t>(sorted[n / 2 - 1]) + sorted[n / 2];
    // The division drops the half toward zero: middle values 1 and 2 give 1, and -2 and -1 give
    // -1. The mean of two 32-bit values fits 32 bits again, so the cast loses nothing.
    return static_cast<std::int32_t>(sum / 2);
}

float Difference(std::span<const float> values)
{
    // Without this check an empty span would subtract the largest float from the lowest one and
    // give negative infinity.
    if (values.empty())
        return 0.0f;
    return Max(values) - Min(values);
}

float Apply(Operation operation, float a, float b)
{
    switch (operation)
    {
        case Operation::SUM:
            return a + b;
        case Operation::MULTIPLY:
            return a * b;
        case Operation::MAX:
            return std::max(a, b);
        case Operation::MIN:
            return std::min(a, b);
        case Operation::AVERAGE:
            return (a + b) * 0.5f;
        case Operation::MEDIAN:
            return a;
        case Operation::DIFFERENCE:
            return std::fabs(a - b);
        case Operation::ZERO:
            return 0.0f;
        case Operation::ONE:
            return 1.0f;
    }
    // Reached only when the value matches none of the cases, such as an integer cast to the
    // enumeration.
    return 0.0f;
}

float Apply(Operation operation, std::span<const float> values)
{
    switch (operation)
    {
        case Operation::SUM:
            return Sum(values);
        case Operation::MULTIPLY:
            return Product(values);
        case Operation::MAX:
            return Max(values);
        case Operation::MIN:
            return Min(values);
        case Operation::AVERAGE:
            return Average(values);
        case Operation::MEDIAN:
            return Median(values);
        case Operation::DIFFERENCE:
            return Max(values) - Min(values);
        case Operation::ZERO:
            return 0.0f;
        case Operation::ONE:
            return 1.0f;
    }
    return 0.0f;
}

// --- Interpolation --------------------------------------------------------------------------------------

float LerpInSeconds(float a, float b, float seconds, float dt)
{
    // The step is a share of the remaining gap, so feeding the result back in as `a` slows down
    // toward `b`. From 0 to 10 with dt 0.1 and seconds 0.5, the first call gives 2 and the next
    // 3.6. A `dt` beyond `seconds` is clamped and lands on `b`. With no duration, or outside play
    // mode, it jumps to `b` at once.
    if (seconds > 0.0f && engine::Application::IsPlaying())
        return a + (b - a) * Mathf::Clamp01(dt / seconds);
    return b;
}

engine::Color LerpInSeconds(const engine::Color& a, const engine::Color& b, float seconds, float dt)
{
    // The same condition as in the float overload, negated as a whole so that a NaN duration also
    // jumps to `b`.
    if (!(seconds > 0.0f && engine::Application::IsPlaying()))
        return b;
    const float t = Mathf::Clamp01(dt / seconds);
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t);
}

float LerpInSeconds(float a, float b, float seconds)
{
    return LerpInSeconds(a, b, seconds, engine::Time::GetDeltaTime());
}

engine::Color LerpInSeconds(const engine::Color& a, const engine::Color& b, float seconds)
{
    return LerpInSeconds(a, b, seconds, engine::Time::GetDeltaTime());
}

Vector3 AxisLerp(const Vector3& a, const Vector3& b, float tx, float ty, float tz)
{
    return Vector3(Mathf::Lerp(a.x, b.x, tx), Mathf::Lerp(a.y, b.y, ty), Mathf::Lerp(a.z, b.z, tz));
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float ratio)
{
    // Ratios outside 0..1 extrapolate: from 0 to 10, a ratio of 1.5 gives 15.
    return a * (1.0f - ratio) + b * ratio;
}

float LerpAngleUnclamped(float a, float b, float ratio)
{
    float d = b - a;
    // Brings the difference into 0 to 360, also when it is negative: from 350 to 10 it is -340 and
    // becomes 20.
    d = d - std::floor(d / 360.0f) * 360.0f;
    // More than half a turn is shorter the other way: from 10 to 350 the difference 340 becomes
    // -20. Exactly 180 stays positive.
    if (d > 180.0f)
        d -= 360.0f;
    // The result is not wrapped back: halfway from 350 to 10 is 360, not 0.
    return a + d * ratio;
}

// --- Validity, bits and small integer operations --------------------------------------------------------

bool IsValid(float value)
{
    // Rejects NaN and both infinities.
    return std::isfinite(value);
}

bool IsValid(const Vector2& v)
{
    return IsValid(v.x) && IsValid(v.y);
}

bool IsValid(const Vector3& v)
{
    return IsValid(v.x) && IsValid(v.y) && IsValid(v.z);
}

bool IsValid(const engine::Quaternion& q)
{
    // Checks for finite components only; the quaternion need not have unit length.
    return IsValid(q.w) && IsValid(q.x) && IsValid(q.y) && IsValid(q.z);
}

bool XOR(bool a, bool b)
{
    return a != b;
}

int CountSparseBits(std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    int count = 0;
    while (bits != 0)
    {
        // Clears the lowest set bit, so the loop runs once per set bit: 12 (binary 1100) becomes
        // 8, then 0, for a count of 2. This makes it quick when few bits are set.
        bits &= bits - 1;
        ++count;
    }
    return count;
}

int CountBitsMIT(std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    // Counts bits in parallel, without a loop. This step leaves in each pair of bits the number
    // that were set there: binary 11 becomes 3 - 1 = 2.
    v = v - ((v >> 1) & 0x55555555u);
    // Adds neighbouring pairs, so each group of four bits holds its own count, at most 4.
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    // Forms a count per byte, then the multiplication adds all four bytes into the top one, which
    // the shift extracts. The total is at most 32, so it cannot overflow that byte.
    return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Keeps the first decimal digit and zeroes the rest. For 1234 the step grows through 10 and 100 to
// 1000, and 1234 / 1000 * 1000 is 1000. For zero and negative values the step stays 1, so they
// come back unchanged.
std::int32_t FloorToLeadingDigit(std::int32_t value)
{
    std::int32_t step = 1;
    // The step stays at most value / 10, so it never overflows.
    while (step < value / 10)
        step *= 10;
    return (value / step) * step;
}

// --- Polar coordinates ----------------------------------------------------------------------------------

PolarCoord CartesianToPolar(const Vector3& p)
{
    // Latitude is measured from the horizontal xz plane. Using `atan2` with this length also copes
    // with points straight above or below the origin, where a plain division would be by zero.
    const float horizontal = std::sqrt(p.x * p.x + p.z * p.z);
    const float latitude = std::atan2(p.y, horizontal) * Mathf::Rad2Deg;
    // Longitude starts at +z and grows toward +x, hence x as the first argument: (1, 0, 0) has
    // longitude 90.
    const float longitude = std::atan2(p.x, p.z) * Mathf::Rad2Deg;
    return PolarCoord(latitude, longitude, engine::Magnitude(p));
}

Vector3 PolarToCartesian(const PolarCoord& coord)
{
    return PolarToCartesian(coord.latitude, coord.longitude, coord.radius);
}

Vector3 PolarToCartesian(float latitude, float longitude, float radius)
{
    // The right-hand factor acts first: latitude lifts the +x vector toward +y, then longitude
    // turns it about the vertical axis. The order matters, since tilting about z after the turn
    // could not raise a vector lying along z. The 90 is subtracted because +x is already longitude
    // 90, so latitude 0, longitude 0 and radius 2 give (0, 0, 2), matching `CartesianToPolar`.
    const engine::Quaternion turn =
        engine::QuaternionAngleAxis(longitude - 90.0f, Vector3(0.0f, 1.0f, 0.0f)) *
        engine::QuaternionAngleAxis(latitude, Vector3(0.0f, 0.0f, 1.0f));
    return turn * Vector3(radius, 0.0f, 0.0f);
}

}  // namespace MathUtils
}  // namespace holms
