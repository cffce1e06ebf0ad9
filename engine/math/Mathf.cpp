/*
 * Scalar helpers, damping and gradient noise built from a few small primitives. Repeat folds a
 * value into a range and underlies the angle functions, which reduce a difference to the shorter
 * way round before moving along it. The float-to-int conversions round first and then share one
 * saturating cast. Nothing is kept between calls: the damping functions carry their state in the
 * caller's velocity reference.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{
// 2^31 is exact in float; anything at or above it, or below -2^31, is outside the int range.
constexpr float kIntRangeTop = 2147483648.0f;
// The lowest int is itself a valid result, so the test against this bound is strict, while the one
// against the top is not.
constexpr float kIntRangeBottom = -2147483648.0f;

int32_t SaturatingToInt(float whole)
{
    // NaN has to be caught first: it fails both range tests below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(whole))
        return 0;
    if (whole >= kIntRangeTop)
        return std::numeric_limits<int32_t>::max();
    if (whole < kIntRangeBottom)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// The permutation of the reference improved-noise implementation, fixed so that noise is the same on
// every run and every machine.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// With 256 entries and 256 possible bytes, finding no duplicate is enough to prove that every byte
// occurs.
constexpr bool IsPermutation(const std::array<uint8_t, 256>& table)
{
    std::array<bool, 256> seen = {};
    for (uint8_t value : table)
    {
        if (seen[value])
            return false;
        seen[value] = true;
    }
    return true;
}
static_assert(IsPermutation(kPermutation), "the noise table must hold every byte exactly once");

// The mask lets callers pass sums beyond the table, such as 255 + 1, which wraps to entry 0. The
// noise therefore repeats every 256 cells.
int Perm(int i)
{
    return kPermutation[static_cast<size_t>(i & 255)];
}

// Runs from 0 at t = 0 to 1 at t = 1 with zero first and second derivatives at both ends, so
// neighbouring noise cells join without a visible crease.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The improved-noise gradient set taken in the plane z = 0.
float Gradient(int hash, float x, float y)
{
    // The low four bits pick the gradient: the lowest two set the signs, the others choose the
    // coordinates. A hash of 1 gives -x + y; a hash of 4 gives x alone, because v is 0 there.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// The lattice cell of a coordinate, wrapped into 0..255 without converting a huge float to int.
int LatticeCell(float floored)
{
    // fmod keeps the sign of its input, so a floor of -1 stays -1 and needs 256 added to become
    // cell 255.
    const double wrapped = std::fmod(static_cast<double>(floored), 256.0);
    return static_cast<int>(wrapped < 0.0 ? wrapped + 256.0 : wrapped) & 255;
}
}  // namespace

bool Mathf::Approximately(float a, float b)
{
    // The relative part rules for ordinary values (near 1 the tolerance is about 1e-6); the
    // Epsilon part keeps the bound above zero when both values are 0. Two equal infinities give
    // false, as their difference is NaN.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Abs(float f)
{
    return std::abs(f);
}

int32_t Mathf::Abs(int32_t value)
{
    // Negating the lowest int would overflow, which is undefined for signed integers.
    if (value == std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::max();
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values)
{
    if (values.size() == 0)
        return 0.0f;
    float result = *values.begin();
    for (float value : values)
        result = Min(result, value);
    return result;
}

float Mathf::Max(std::initializer_list<float> values)
{
    if (values.size() == 0)
        return 0.0f;
    float result = *values.begin();
    for (float value : values)
        result = Max(result, value);
    return result;
}

float Mathf::Clamp(float value, float min, float max)
{
    // NaN fails both tests and comes back unchanged, so callers that need a number must check for
    // it themselves.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Mathf::Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value)
{
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives -7.5
    // / -10 = 0.75.
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t)
{
    // From 350 to 10 the raw difference -340 wraps to 20, so t = 0.5 gives 360. The result is not
    // wrapped back into 0..360.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Landing on the target when it is within reach prevents overshooting. A negative maxDelta
    // cannot pass this test, so it goes on to step away.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // Within reach, the target is returned exactly as given: from 350 to 10 with maxDelta 30 the
    // answer is 10, not 370. With maxDelta 5 the step below heads for 370 and gives 355.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends: t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length)
{
    // Written as a negated comparison so that a NaN length is rejected along with zero and
    // negative ones.
    if (!(length > 0.0f) || !std::isfinite(t) || !std::isfinite(length))
        return 0.0f;
    // floor rather than truncation makes negatives wrap upwards: -30 with length 360 gives -30 +
    // 360 = 330. The clamp absorbs rounding error, so the result can equal length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    if (!(length > 0.0f) || !std::isfinite(length))
        return 0.0f;
    // One full bounce spans twice the length: t = 5 with length 3 stays 5 within 0..6, then gives
    // 3 - 2 = 1. A t that is not finite becomes 0 here and yields 0.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float Mathf::DeltaAngle(float current, float target)
{
    // From 10 to 350 the difference 340 exceeds 180 and becomes -20. Exactly opposite angles give
    // +180, since the test below is strict.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::Round(float f)
{
    return std::nearbyint(f);
}

float Mathf::Floor(float f)
{
    return std::floor(f);
}

float Mathf::Ceil(float f)
{
    return std::ceil(f);
}

int32_t Mathf::RoundToInt(float f)
{
    return SaturatingToInt(std::nearbyint(f));
}

int32_t Mathf::FloorToInt(float f)
{
    return SaturatingToInt(std::floor(f));
}

int32_t Mathf::CeilToInt(float f)
{
    return SaturatingToInt(std::ceil(f));
}

int32_t Mathf::ToInt(float f)
{
    return SaturatingToInt(std::trunc(f));
}

float Mathf::Sqrt(float f)
{
    return std::sqrt(f);
}

float Mathf::Pow(float f, float p)
{
    return std::pow(f, p);
}

float Mathf::Exp(float power)
{
    return std::exp(power);
}

float Mathf::Log(float f)
{
    return std::log(f);
}

float Mathf::Log(float f, float base)
{
    return std::log(f) / std::log(base);
}

float Mathf::Log10(float f)
{
    return std::log10(f);
}

float Mathf::Sin(float radians)
{
    return std::sin(radians);
}

float Mathf::Cos(float radians)
{
    return std::cos(radians);
}

float Mathf::Tan(float radians)
{
    return std::tan(radians);
}

float Mathf::Asin(float f)
{
    return std::asin(f);
}

float Mathf::Acos(float f)
{
    return std::acos(f);
}

float Mathf::Atan(float f)
{
    return std::atan(f);
}

float Mathf::Atan2(float y, float x)
{
    return std::atan2(y, x);
}

bool Mathf::IsPowerOfTwo(int32_t value)
{
    // Subtracting 1 flips the lowest set bit and the zeros under it, so the AND is zero only for a
    // single set bit: 8 & 7 = 0, but 6 & 5 = 4.
    return value > 0 && (value & (value - 1)) == 0;
}

int32_t Mathf::NextPowerOfTwo(int32_t value)
{
    constexpr int32_t kHighest = 1 << 30;
    if (value <= 1)
        return 1;
    // No higher power of two fits in a signed 32-bit int; without this exit the loop below would
    // shift past the top.
    if (value > kHighest)
        return kHighest;
    int32_t power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value)
{
    if (value <= 1)
        return 1;
    const int32_t next = NextPowerOfTwo(value);
    // Holds for exact powers of two and for values above 2^30, where next has been capped below
    // value.
    if (next <= value)
        return next;
    const int32_t previous = next >> 1;
    // For 5 the distances are 1 to 4 and 3 to 8, giving 4; for 6 they tie at 2, and the strict
    // test picks 8.
    return value - previous < next - value ? previous : next;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float factor = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance moves the goal closer: from 0 to 100 with maxSpeed 10 and smoothTime
    // 1, change is -10 and this step aims at 10.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float temp = (velocity + omega * change) * deltaTime;
    // temp must be computed before this line, because it needs the velocity from before the
    // update.
    velocity = (velocity - omega * temp) * factor;
    float result = (current - change) + (change + temp) * factor;
    // Passing the target means crossing it from the side the value started on; a value that starts on
    // the target has no side and is left to move off it.
    const bool passed = (current < target && result > target) || (current > target && result < target);
    if (passed)
    {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime)
{
    // Swapping in the nearest equivalent keeps the damping on the shorter way round; from 350
    // towards 10 it aims at 370, and the result may leave 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::PerlinNoise(float x, float y)
{
    // An infinite coordinate minus its own floor would be NaN and spread through the blend.
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    const int cellX = LatticeCell(floorX);
    const int cellY = LatticeCell(floorY);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);

    // Corner hashes as the 3D reference computes them on its z = 0 layer (hence the third lookup).
    const int a = Perm(cellX) + cellY;
    // cellY is added after the first lookup, so a + 1 and b + 1 address the row above; Perm masks
    // any sum over 255.
    const int b = Perm(cellX + 1) + cellY;
    const int aa = Perm(Perm(a));
    const int ba = Perm(Perm(b));
    const int ab = Perm(Perm(a + 1));
    const int bb = Perm(Perm(b + 1));
    // Each corner's gradient is applied to the offset from that corner, hence the - 1 for the far
    // ones. On whole coordinates fx, fy, u and v are 0, the noise is 0 and the result is 0.5.
    const float bottom = LerpUnclamped(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0f, fy), u);
    const float top = LerpUnclamped(Gradient(ab, fx, fy - 1.0f), Gradient(bb, fx - 1.0f, fy - 1.0f), u);
    const float noise = LerpUnclamped(bottom, top, v);
    return (noise + 1.0f) * 0.5f;
}

}  // namespace engine
