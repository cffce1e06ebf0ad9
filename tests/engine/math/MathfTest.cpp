/*
 * Checks the scalar float and integer helpers: comparison, rounding, conversion, wrapping, angles,
 * interpolation, damping and noise. Most tests walk a table of inputs and expected results, with
 * the input put in the trace so that a failing row can be told apart. Exact equality is used where
 * the result must be exact, and a tolerance where rounding may differ. Much of the coverage is at
 * the edges: NaN, infinity, zero lengths, negative values and the limits of int32_t. The damping
 * functions also take a velocity by reference, which the caller keeps from step to step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine
{
namespace
{
constexpr float kDenormMin = std::numeric_limits<float>::denorm_min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

TEST(Mathf, EpsilonIsTheSmallestDenormal)
{
    EXPECT_EQ(Mathf::Epsilon, kDenormMin);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Epsilon, 1.401298e-45f);
}

TEST(Mathf, ApproximatelyAtItsEdges)
{
    struct Case
    {
        float a;
        float b;
        bool expected;
    };
    // At 1000 the relative tolerance is 0.001, so a difference of 0.0005 passes and 0.002 fails.
    // Near zero, 1e-44 is stored as 7 denormals and passes, while 1.2e-44 is stored as 9 and
    // fails. The NaN rows must fail even for NaN against itself.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {0.0f, 0.0f, true},
        // Relative part: 1e-6 of the larger magnitude, strict.
        {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.002f, false},
        {1.0f, 1.0f + 2e-6f, false},
        {-1.0f, -1.0f - 5e-7f, true},
        // Against zero only the absolute floor of 8 denormals is left.
        {0.0f, 7.0f * kDenormMin, true},
        {0.0f, 8.0f * kDenormMin, false},
        {0.0f, 1e-44f, true},
        {0.0f, 1.2e-44f, false},
        {0.0f, 1e-30f, false},
        {0.0f, -7.0f * kDenormMin, true},
        {kNaN, kNaN, false},
        {kNaN, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // The result must not depend on the order of the arguments, so the tolerance has to come
        // from the larger of the two.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(Mathf, SignOfZeroIsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive here; reading the sign bit
    // instead would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, RoundsHalvesToEven)
{
    struct Case
    {
        float value;
        float rounded;
    };
    // Adding 0.5 and flooring would turn 0.5 into 1 and 2.5 into 3, which these rows rule out.
    // 2.4999998 and 2.5000002 are the floats next to 2.5, so only the exact half goes to the even
    // side.
    const Case cases[] = {{0.5f, 0.0f},       {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},
                          {-0.5f, -0.0f},     {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999998f, 2.0f},
                          {2.5000002f, 3.0f}, {-7.7f, -8.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded));
    }
}

TEST(Mathf, FloatToIntConversionsAreDefinedEverywhere)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const float inf = std::numeric_limits<float>::infinity();
    // Casting NaN or an out-of-range float to int is undefined in C++, so the conversions must
    // deal with such values before the cast: NaN gives 0 and the rest stop at the nearer limit.
    EXPECT_EQ(Mathf::ToInt(kNaN), 0);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(kNaN), 0);
    EXPECT_EQ(Mathf::CeilToInt(kNaN), 0);
    EXPECT_EQ(Mathf::ToInt(inf), kMax);
    EXPECT_EQ(Mathf::ToInt(-inf), kMin);
    EXPECT_EQ(Mathf::ToInt(3e9f), kMax);
    // This is 2^31, one more than the largest int32_t. That maximum itself rounds to this value as
    // a float, so a range test using only > against it would let this through.
    EXPECT_EQ(Mathf::ToInt(2147483648.0f), kMax);
    EXPECT_EQ(Mathf::ToInt(-2147483648.0f), kMin);
    EXPECT_EQ(Mathf::ToInt(-3e9f), kMin);
    // ToInt drops the fraction towards zero, while FloorToInt goes down and CeilToInt goes up,
    // which differs for negative values.
    EXPECT_EQ(Mathf::ToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::ToInt(2.9f), 2);
    EXPECT_EQ(Mathf::FloorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::CeilToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
}

TEST(Mathf, LerpClampsUnlessUnclamped)
{
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A reversed range works as well: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    // A range without width would divide by zero, so the result is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 100.0f), 0.0f);
}

TEST(Mathf, ClampTestsTheMinimumFirst)
{
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 5), 0);
}

TEST(Mathf, RepeatPingPongAndDeltaAngleWithNegatives)
{
    struct Case
    {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // For -4 over 3, repeating adds 3 twice and gives 2. Ping-pong has a period of twice the
    // length: -4 wraps to 2 within 6, and 3 - |2 - 3| = 2. At t = 3 the two differ most: repeat is
    // back at 0 while ping-pong is at its peak of 3.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
        {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f}, {7.5f, 3.0f, 1.5f, 1.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {6.0f, 3.0f, 0.0f, 0.0f},  {3.0f, 3.0f, 0.0f, 3.0f},
        {-6.0f, 3.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.t << " over " << c.length);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }

    struct AngleCase
    {
        float current;
        float target;
        float delta;
    };
    // The difference is wrapped into 0..360 and lowered by 360 when above 180. From 45 to -405 it
    // is -450, which wraps to 270 and becomes -90. A half turn stays +180 whichever way it is
    // asked for.
    const AngleCase angles[] = {
        {0.0f, 90.0f, 90.0f},    {0.0f, 270.0f, -90.0f},    {350.0f, 10.0f, 20.0f},
        {10.0f, 350.0f, -20.0f}, {-170.0f, 170.0f, -20.0f}, {0.0f, -720.0f, 0.0f},
        {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},   {45.0f, -405.0f, -90.0f},
    };
    for (const AngleCase& c : angles)
    {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
}

TEST(Mathf, RepeatWithoutAPositiveLengthGivesZero)
{
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, -2.0f), 0.0f);
    EXPECT_EQ(Mathf::Repeat(kNaN, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, kNaN), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::DeltaAngle(kNaN, 10.0f), 0.0f);
}

TEST(Mathf, AnglesAndMovesTakeTheShortWay)
{
    // The result is not wrapped: half of the 20 degrees from 350 up to 10 gives 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // Only 0.1 is left, less than the step, so the value lands on the target instead of passing
    // it.
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step covers the remaining 20 degrees, so the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, SmoothStepEasesAndClamps)
{
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The eased fraction is t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, MinMaxOfListsAndIntegerAbs)
{
    EXPECT_EQ(Mathf::Max({}), 0.0f);
    EXPECT_EQ(Mathf::Min({}), 0.0f);
    EXPECT_EQ(Mathf::Max({-3.0f, -1.0f, -2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
    EXPECT_EQ(Mathf::Abs(-5), 5);
    // The negation of the smallest int32_t does not fit, so the largest value stands in for it.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
}

TEST(Mathf, PowersOfTwo)
{
    // Zero has no bit set and would pass the usual n & (n - 1) test, so it needs ruling out
    // separately.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(1023));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
    // The next power, 2^31, does not fit in int32_t, so the result stops at 2^30, below the input.
    EXPECT_EQ(Mathf::NextPowerOfTwo(std::numeric_limits<int32_t>::max()), 1 << 30);
    // 3 is equally far from 2 and 4; the tie goes up.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(3), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(0), 1);
}

// Expected values are the damped-smoothing formula worked through by hand (in double precision).
TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSteps)
{
    float current = 0.0f;
    float velocity = 0.0f;
    const float expectedValues[] = {0.06156156f, 0.19122446f, 0.33739312f};
    const float expectedVelocities[] = {1.07250107f, 1.43782319f, 1.44568773f};
    for (int step = 0; step < 3; ++step)
    {
        SCOPED_TRACE(step);
        // Value and velocity carry over between steps. For the first, the rate is 2 / 0.5 = 4 and
        // x = 4 * 0.1 = 0.4, so the decay is 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.67031. The value
        // is then 1 - 1.4 * 0.67031 = 0.06156 and the velocity 1.6 * 0.67031 = 1.0725.
        current = Mathf::SmoothDamp(current, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
        EXPECT_NEAR(current, expectedValues[step], 1e-6f);
        EXPECT_NEAR(velocity, expectedVelocities[step], 1e-5f);
    }
}

TEST(Mathf, SmoothDampLimitsTheChangeByMaxSpeed)
{
    // Max speed 2 over smooth time 0.5 allows a change of 1: the far target acts like a target at 1.
    float velocity = 0.0f;
    const float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, 2.0f, 0.1f);
    EXPECT_NEAR(result, 0.06156156f, 1e-6f);
    EXPECT_NEAR(velocity, 1.07250107f, 1e-5f);
}

TEST(Mathf, SmoothDampFromAboveAndWithATinySmoothTime)
{
    float velocity = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDamp(5.0f, -5.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f), 4.9440799f,
                1e-5f);
    // The velocity is signed, so it is negative while the value falls.
    EXPECT_NEAR(velocity, -6.6293866f, 1e-4f);

    // A smooth time of 0 is raised to 1e-4, so the value all but arrives in one frame.
    velocity = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f), 0.99996182f,
                1e-6f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(Mathf, SmoothDampLandsOnTheTargetWhenItWouldPassIt)
{
    struct Case
    {
        float current;
        float target;
        float velocity;
    };
    const Case cases[] = {{0.0f, 1.0f, 100.0f}, {1.0f, 0.0f, -100.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.current);
        float velocity = c.velocity;
        // Unchecked, the first case would reach 1 + (-1 + 9.6) * 0.67031 = 6.76, far past 1. The
        // value must stop on the target and the velocity drop to 0, or the next step would carry
        // on beyond it.
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, 0.5f, Mathf::Infinity, 0.1f), c.target);
        EXPECT_EQ(velocity, 0.0f);
    }
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay)
{
    float velocity = 0.0f;
    const float result = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    // Towards 370, 20 degrees away: the first step of the 0..1 case scaled by 20.
    EXPECT_NEAR(result, 350.0f + 20.0f * 0.06156156f, 1e-4f);
    EXPECT_GT(velocity, 0.0f);
}

TEST(Mathf, PerlinNoiseIsDeterministicAndAboutZeroToOne)
{
    struct Case
    {
        float x;
        float y;
        float expected;
    };
    // Reference values of improved noise in the plane z = 0, remapped to 0..1.
    const Case cases[] = {
        {0.5f, 0.5f, 0.375f},     {1.25f, 3.75f, 0.39552116f},     {-2.3f, 7.1f, 0.41170978f},
        {10.6f, 0.0f, 0.268256f}, {123.456f, -78.9f, 0.54501322f}, {300.3f, 0.7f, 0.42471575f},
        {3.0f, -8.0f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        // The last case has whole coordinates, where gradient noise is 0, so the remapped value is
        // exactly the middle, 0.5.
        EXPECT_NEAR(Mathf::PerlinNoise(c.x, c.y), c.expected, 1e-4f);
    }

    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i)
    {
        for (int j = 0; j < 200; ++j)
        {
            // The fractional steps sample many places inside the cells; whole steps would give 0.5
            // each time.
            const float value = Mathf::PerlinNoise(i * 0.173f - 17.0f, j * 0.291f + 3.0f);
            lowest = Mathf::Min(lowest, value);
            highest = Mathf::Max(highest, value);
        }
    }
    // The noise may pass 0..1 slightly, hence the slack of 0.05. The two checks after these make
    // sure that the samples really spread, which a constant result would not.
    EXPECT_GE(lowest, -0.05f);
    EXPECT_LE(highest, 1.05f);
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(Mathf, PerlinNoiseIsContinuousAndSafeOnBadInput)
{
    // The walk crosses whole numbers on both sides of zero, where the cell changes and a wrong
    // floor of a negative coordinate would show as a jump.
    for (float x = -3.0f; x < 3.0f; x += 0.01f)
        EXPECT_NEAR(Mathf::PerlinNoise(x, 0.37f), Mathf::PerlinNoise(x + 0.001f, 0.37f), 0.01f) << x;
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.0f, std::numeric_limits<float>::infinity()), 0.5f);
    // These are finite but far beyond the int range, so a plain cast to a cell index would be
    // undefined.
    EXPECT_TRUE(std::isfinite(Mathf::PerlinNoise(3e38f, -3e38f)));
}

}  // namespace engine
