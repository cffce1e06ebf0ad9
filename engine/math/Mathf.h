#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine
{
/// Scalar maths on 32-bit floats with the engine's exact semantics. Everything is static; the struct
/// only gives the functions the `Mathf::` prefix that the game's code reads with.
struct Mathf
{
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.2957764f;
    /// The smallest positive float: the denormal 1.4e-45, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float MaxValue = std::numeric_limits<float>::max();
    static constexpr float MinValue = std::numeric_limits<float>::lowest();

    // Comparisons and signs
    /// |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon). Against zero only magnitudes below about
    /// 1.1e-44 pass. False when either side is NaN.
    static bool Approximately(float a, float b);
    /// +1 for zero and above, -1 below zero (and for NaN).
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f);
    /// The magnitude; the lowest int, which has no positive counterpart, gives the highest int.
    static int32_t Abs(int32_t value);
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    /// The smallest / largest of the values; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);

    // Clamping and interpolation
    /// `min` when value < min, else `max` when value > max, else value (tested in that order).
    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value);
    /// a + (b - a) * t with t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    /// Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// Lerp along the shorter way round, in degrees; t clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    /// Moves by at most maxDelta towards target; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Hermite blend between from and to, t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);

    // Wrapping
    /// t wrapped into 0..length (t - floor(t / length) * length, kept inside by a clamp). A length that
    /// is not positive, or a t that is not finite, gives 0.
    static float Repeat(float t, float length);
    /// t bounced between 0 and length; the same guards as `Repeat`.
    static float PingPong(float t, float length);
    /// The shortest signed difference target - current in degrees, in -180..180.
    static float DeltaAngle(float current, float target);

    // Rounding and conversion to int
    /// To the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    static float Floor(float f);
    static float Ceil(float f);
    /// The float-to-int conversions below never hit undefined behaviour: NaN gives 0 and values beyond
    /// the int range saturate to the lowest or highest int.
    static int32_t RoundToInt(float f);
    static int32_t FloorToInt(float f);
    static int32_t CeilToInt(float f);
    /// Truncates toward zero, with the same guards.
    static int32_t ToInt(float f);

    // Powers and functions
    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    /// Natural logarithm.
    static float Log(float f);
    /// Logarithm of f in the given base.
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    /// True for 1, 2, 4, ...; false for zero and negatives.
    static bool IsPowerOfTwo(int32_t value);
    /// The smallest power of two at or above value (1 for values below 1, the highest int power of two
    /// for values above it).
    static int32_t NextPowerOfTwo(int32_t value);
    /// The power of two nearest to value; the higher one on a tie (3 -> 4).
    static int32_t ClosestPowerOfTwo(int32_t value);

    // Damped smoothing
    /// Critically damped smoothing of current towards target. `velocity` carries the state from call to
    /// call; smoothTime is raised to at least 1e-4; the change per call is limited to
    /// maxSpeed * smoothTime (pass `Infinity` for no limit). When the result passes the target it
    /// lands on it and the velocity becomes 0.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// SmoothDamp for degrees, towards the nearest equivalent of target.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // Noise
    /// Deterministic 2D gradient noise, about 0..1 (0.5 on whole-number coordinates; it may stray a
    /// little outside 0..1). Coordinates that are not finite give 0.5.
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
