/*
 * Checks the general number and vector helpers: tolerant comparison, vector building, aggregates
 * over lists, interpolation, bit counting, rounding and polar conversion. Most tests run without
 * the engine. The time-based interpolation depends on play mode and on the frame clock, so its
 * tests use a fixture that turns play on. Tables of cases carry the edge values, with the input
 * added to the failure text where a bare number would not identify the case.
 */
#include "foundation/math/MathUtils.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace
{
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
namespace MathUtils = holms::MathUtils;
using MathUtils::Operation;

// NaN compares false with everything, itself included, so it shows which helpers really test a
// condition and which merely negate another one.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathUtils, AlmostIsInclusive)
{
    struct Case
    {
        float a;
        float b;
        bool almost;
    };
    // The default tolerance is 0.00001, and a difference of exactly that much still passes. It is
    // absolute and does not grow with the values: 100 and 100.001 differ by far more than it
    // allows.
    const Case cases[] = {
        {0.0f, 0.00001f, true},    {0.0f, -0.00001f, true}, {0.0f, 0.000011f, false}, {1.0f, 1.000005f, true},
        {100.0f, 100.001f, false}, {kNaN, kNaN, false},     {kNaN, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(MathUtils::Almost(c.a, c.b), c.almost);
    }
    EXPECT_TRUE(MathUtils::Almost(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(MathUtils::AlmostZero(0.00001f));
    EXPECT_TRUE(MathUtils::AlmostZero(-0.00001f));
    EXPECT_FALSE(MathUtils::NotAlmostZero(0.00001f));
    EXPECT_FALSE(MathUtils::NotAlmostZero(-0.00001f));
    EXPECT_TRUE(MathUtils::NotAlmostZero(0.0001f));
    EXPECT_FALSE(MathUtils::AlmostZero(kNaN));
    // NaN is neither almost zero nor not almost zero, so neither helper may be written as the
    // negation of the other.
    EXPECT_FALSE(MathUtils::NotAlmostZero(kNaN));
}

TEST(MathUtils, AlmostOnVectorsComparesEveryComponent)
{
    EXPECT_FALSE(MathUtils::Almost(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    EXPECT_TRUE(MathUtils::Almost(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_TRUE(MathUtils::Almost(Vector2(1, 2), Vector2(1.000001f, 2)));
    EXPECT_FALSE(MathUtils::Almost(Vector2(1, 2), Vector2(1, 2.1f)));
    EXPECT_FALSE(MathUtils::Almost(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.1f)));
    // The difference of 0.1 that failed under the default tolerance passes once 0.2 is allowed.
    EXPECT_TRUE(MathUtils::Almost(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.1f), 0.2f));
}

TEST(MathUtils, AllAlmostTracksTheSpread)
{
    // With no further values there is nothing to disagree with the first one.
    EXPECT_TRUE(MathUtils::AllAlmost(5.0f, {}));
    EXPECT_FALSE(MathUtils::AllAlmost(5.0f, std::vector<float>{5.00002f}));
    // The highest and lowest values are compared: 5.000004 - 4.999998 is 0.000006 and within the
    // tolerance. The next pair spreads by 0.000016 and fails.
    EXPECT_TRUE(MathUtils::AllAlmost(5.0f, std::vector<float>{5.000004f, 4.999998f}));
    // Each value is close to the first, but together they spread too far.
    EXPECT_FALSE(MathUtils::AllAlmost(5.0f, std::vector<float>{5.000008f, 4.999992f}));
}

TEST(MathUtils, BuildsAndTakesApartVectors)
{
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(MathUtils::WithX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(MathUtils::WithY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(MathUtils::WithZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(MathUtils::WithX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(MathUtils::WithY(Vector2(1, 2), 9), Vector2(1, 9));
    EXPECT_EQ(MathUtils::XY(v), Vector2(1, 2));
    EXPECT_EQ(MathUtils::YZ(v), Vector2(2, 3));
    EXPECT_EQ(MathUtils::XZ(v), Vector2(1, 3));
    EXPECT_EQ(MathUtils::ToVec3XY(Vector2(1, 2)), Vector3(1, 2, 0));
    // The second argument fills the axis that the two-part vector lacks, which is x here and y in
    // the XZ form.
    EXPECT_EQ(MathUtils::ToVec3YZ(Vector2(1, 2), 5), Vector3(5, 1, 2));
    EXPECT_EQ(MathUtils::ToVec3XZ(Vector2(1, 2), 5), Vector3(1, 5, 2));
    EXPECT_EQ(MathUtils::SwizzleXZY(v), Vector3(1, 3, 2));
    EXPECT_EQ(MathUtils::Multiply(v, Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(MathUtils::Multiply(Vector2(1, 2), Vector2(3, 4)), Vector2(3, 8));
    // Dividing by a zero component gives 0 for that component instead of infinity.
    EXPECT_EQ(MathUtils::Divide(v, Vector3(2, 0, 4)), Vector3(0.5f, 0, 0.75f));
}

TEST(MathUtils, LimitMagnitudeAndNormals)
{
    // A vector already short enough comes back exactly as it was. Below, length 5 is cut to 2.5,
    // which halves each component.
    EXPECT_EQ(MathUtils::LimitMagnitude(Vector3(3, 0, 4), 10.0f), Vector3(3, 0, 4));
    EXPECT_TRUE(MathUtils::Almost(MathUtils::LimitMagnitude(Vector3(3, 0, 4), 2.5f), Vector3(1.5f, 0, 2)));
    EXPECT_EQ(MathUtils::UpNormal(Vector3(0, -1, 0)), Vector3(0, 1, 0));
    // A horizontal normal has y = 0 and is not flipped; only one that points down is.
    EXPECT_EQ(MathUtils::UpNormal(Vector3(1, 0, 0)), Vector3(1, 0, 0));
    EXPECT_EQ(MathUtils::UpNormal(Vector3(0, 1, 0)), Vector3(0, 1, 0));
    EXPECT_EQ(MathUtils::UpNormal(engine::Plane(Vector3(0, -1, 0), 2.0f)), Vector3(0, 1, 0));
    // The angle is in radians and turns x towards y. The cosine of a float quarter turn is not
    // exactly zero, hence the tolerant comparison.
    EXPECT_TRUE(MathUtils::Almost(MathUtils::RotateVec2(Vector2(1, 0), 3.14159265f / 2), Vector2(0, 1)));
    EXPECT_TRUE(MathUtils::Almost(MathUtils::RotateVec2(Vector2(0, 2), 3.14159265f / 2), Vector2(-2, 0)));
}

TEST(MathUtils, AggregatesOfEmptyLists)
{
    const std::vector<float> none;
    EXPECT_EQ(MathUtils::Sum(none), 0.0f);
    EXPECT_EQ(MathUtils::Sum(std::vector<std::int32_t>{}), 0);
    // An empty product is 1, the value that leaves a later multiplication unchanged.
    EXPECT_EQ(MathUtils::Product(none), 1.0f);
    // The empty maximum is the lowest float and the empty minimum the largest, so any finite value
    // combined with them later wins or ties.
    EXPECT_EQ(MathUtils::Max(none), -3.4028235e38f);
    EXPECT_EQ(MathUtils::Min(none), 3.4028235e38f);
    EXPECT_EQ(MathUtils::Average(none), 0.0f);
    EXPECT_EQ(MathUtils::Median(none), 0.0f);
    EXPECT_EQ(MathUtils::Median(std::vector<std::int32_t>{}), 0);
    EXPECT_EQ(MathUtils::Difference(none), 0.0f);
}

TEST(MathUtils, AggregatesOfValues)
{
    const std::vector<float> values = {4, 1, 3, 2};
    EXPECT_EQ(MathUtils::Sum(values), 10.0f);
    EXPECT_EQ(MathUtils::Product(values), 24.0f);
    EXPECT_EQ(MathUtils::Max(values), 4.0f);
    EXPECT_EQ(MathUtils::Min(values), 1.0f);
    EXPECT_EQ(MathUtils::Average(values), 2.5f);
    EXPECT_EQ(MathUtils::Difference(values), 3.0f);
    EXPECT_EQ(MathUtils::Median(std::vector<float>{3, 1, 2}), 2.0f);
    // An even count averages the two middle values, here 2 and 3.
    EXPECT_EQ(MathUtils::Median(values), 2.5f);
    // The median needs sorted values, but the caller's list must keep its order.
    EXPECT_EQ(values, (std::vector<float>{4, 1, 3, 2}));
    EXPECT_EQ(MathUtils::Median(std::vector<std::int32_t>{4, 1, 3, 2}), 2);
    // The integer median truncates towards zero: the middle values -3 and -2 average to -2.5,
    // which becomes -2.
    EXPECT_EQ(MathUtils::Median(std::vector<std::int32_t>{-4, -1, -3, -2}), -2);
    // Adding the two middle values in 32 bits would overflow before the halving, so the sum needs
    // a wider type or another route.
    EXPECT_EQ(MathUtils::Median(std::vector<std::int32_t>{0x7fffffff, 0x7fffffff}), 0x7fffffff);
    // The integer sum itself wraps around: the largest integer plus 1 gives the smallest.
    EXPECT_EQ(MathUtils::Sum(std::vector<std::int32_t>{0x7fffffff, 1}),
              std::numeric_limits<std::int32_t>::min());
}

TEST(MathUtils, ApplyCombinesByTheOperation)
{
    // The pair is 2 and 8, and the list is 2, 8, 5. The median differs between the two forms: the
    // pair gives 2, not the mean 5, while the list sorts to 2, 5, 8 and gives 5. An operation
    // outside the enum gives 0.
    struct Case
    {
        Operation operation;
        float pair;
        float list;
    };
    const std::vector<float> values = {2, 8, 5};
    const Case cases[] = {
        {Operation::SUM, 10, 15},      {Operation::MULTIPLY, 16, 80},
        {Operation::MAX, 8, 8},        {Operation::MIN, 2, 2},
        {Operation::AVERAGE, 5, 5},    {Operation::MEDIAN, 2, 5},
        {Operation::DIFFERENCE, 6, 6}, {Operation::ZERO, 0, 0},
        {Operation::ONE, 1, 1},        {static_cast<Operation>(9), 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.operation));
        EXPECT_EQ(MathUtils::Apply(c.operation, 2.0f, 8.0f), c.pair);
        EXPECT_EQ(MathUtils::Apply(c.operation, values), c.list);
    }
    EXPECT_EQ(engine::EnumToName(Operation::DIFFERENCE), "DIFFERENCE");
}

// Turns play mode on after the base setup, because the time-based interpolation jumps straight to
// its target when the game is not playing.
class MathUtilsInPlay : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
    }
};

TEST_F(MathUtilsInPlay, LerpInSecondsClosesTheFrameFraction)
{
    // The ratio is frame time divided by duration: 0.25 / 1 moves a quarter of the way.
    EXPECT_FLOAT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 1.0f, 0.25f), 2.5f);
    // A zero duration gives the target instead of dividing by zero.
    EXPECT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 0.0f, 0.25f), 10.0f);
    EXPECT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 0.25f, 0.25f), 10.0f);
    // The ratio would be 4 here, but the result stops at the target rather than running on to 40.
    EXPECT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 0.25f, 1.0f), 10.0f);
    const engine::Color blended =
        MathUtils::LerpInSeconds(engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 2.0f, 0.5f);
    EXPECT_EQ(blended, engine::Color(0.25f, 0.25f, 0.25f, 0.25f));

    // The form without a frame time reads this frame's delta.
    Step(1, 0.5);
    // The expected value is read from the clock, so the check does not depend on how the step's
    // time is turned into a frame delta.
    EXPECT_FLOAT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 1.0f), 10.0f * engine::Time::GetDeltaTime());
}

TEST_F(MathUtilsInPlay, LerpInSecondsJumpsOutsidePlay)
{
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(MathUtils::LerpInSeconds(0.0f, 10.0f, 1.0f, 0.25f), 10.0f);
    EXPECT_EQ(MathUtils::LerpInSeconds(engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 2.0f, 0.5f),
              engine::Color(1, 1, 1, 1));
}

TEST(MathUtils, PerAxisAndAngleInterpolation)
{
    // Each axis has its own ratio, held to 0..1: 2 reaches the end value and -1 stays at the
    // start.
    EXPECT_EQ(MathUtils::AxisLerp(Vector3(0, 0, 0), Vector3(10, 10, 10), 0.5f, 2.0f, -1.0f),
              Vector3(5, 10, 0));
    EXPECT_EQ(MathUtils::LerpUnclamped(Vector3(0, 0, 0), Vector3(10, 20, 30), 1.5f), Vector3(15, 30, 45));
    struct Case
    {
        float a;
        float b;
        float ratio;
        float angle;
    };
    // The difference is first wrapped to the shorter way round, then scaled. From 350 to 10 it is
    // 20, so half way is 360, and the result is not folded back below 360. From 0 to 270 it is
    // -90, and exactly half a turn counts as +180 even when the target is -180.
    const Case cases[] = {
        {350, 10, 0.5f, 360}, {0, 180, 1, 180}, {0, 270, 1, -90}, {10, 350, 0.5f, 0},
        {0, -180, 1, 180},    {0, 90, 2, 180},  {720, 0, 1, 720},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " to " + std::to_string(c.b));
        EXPECT_FLOAT_EQ(MathUtils::LerpAngleUnclamped(c.a, c.b, c.ratio), c.angle);
    }
}

TEST(MathUtils, ValidityAndBits)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(MathUtils::IsValid(1.0f));
    EXPECT_FALSE(MathUtils::IsValid(inf));
    EXPECT_FALSE(MathUtils::IsValid(kNaN));
    EXPECT_FALSE(MathUtils::IsValid(Vector2(0, kNaN)));
    // One bad component is enough to make the whole vector invalid, and negative infinity counts
    // as bad.
    EXPECT_FALSE(MathUtils::IsValid(Vector3(0, 0, -inf)));
    EXPECT_TRUE(MathUtils::IsValid(Vector3(1, 2, 3)));
    EXPECT_FALSE(MathUtils::IsValid(engine::Quaternion(kNaN, 0, 0, 0)));
    EXPECT_TRUE(MathUtils::IsValid(engine::QuaternionIdentity()));
    EXPECT_TRUE(MathUtils::XOR(true, false));
    EXPECT_FALSE(MathUtils::XOR(true, true));

    for (std::int32_t value : {0, 0x0F0, -1, 1, 0x55555555, std::numeric_limits<std::int32_t>::min(), 12345})
    {
        SCOPED_TRACE(value);
        // The standard count serves as the reference for both helpers. It accepts only unsigned
        // types, and the cast keeps the bit pattern of negative values.
        const int expected = std::popcount(static_cast<std::uint32_t>(value));
        EXPECT_EQ(MathUtils::CountSparseBits(value), expected);
        EXPECT_EQ(MathUtils::CountBitsMIT(value), expected);
    }
    EXPECT_EQ(MathUtils::CountSparseBits(-1), 32);
    EXPECT_EQ(MathUtils::CountBitsMIT(0x0F0), 4);
}

TEST(MathUtils, FloorToLeadingDigit)
{
    struct Case
    {
        std::int32_t value;
        std::int32_t floored;
    };
    // Values below 20, negative ones included, come back unchanged. From 20 upwards the first
    // digit is kept and the rest become zeros: 35 gives 30 and 1999 gives 1000. The largest
    // integer gives 2000000000, which still fits.
    const Case cases[] = {
        {15, 15},     {19, 19},
        {20, 20},     {35, 30},
        {99, 90},     {105, 100},
        {110, 100},   {150, 100},
        {999, 900},   {1999, 1000},
        {2500, 2000}, {0, 0},
        {-250, -250}, {std::numeric_limits<std::int32_t>::max(), 2000000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtils::FloorToLeadingDigit(c.value), c.floored);
    }
}

TEST(MathUtils, PolarConversions)
{
    const holms::PolarCoord forward = MathUtils::CartesianToPolar(Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(forward.latitude, 0.0f);
    EXPECT_FLOAT_EQ(forward.longitude, 0.0f);
    EXPECT_FLOAT_EQ(forward.radius, 1.0f);
    EXPECT_TRUE(MathUtils::Almost(MathUtils::PolarToCartesian(forward), Vector3(0, 0, 1)));

    // The longitude is left unchecked, since straight up each longitude names the same point.
    const holms::PolarCoord up = MathUtils::CartesianToPolar(Vector3(0, 3, 0));
    EXPECT_FLOAT_EQ(up.latitude, 90.0f);
    EXPECT_FLOAT_EQ(up.radius, 3.0f);
    // The arguments are latitude, longitude and radius: a longitude of 90 degrees turns from +z to
    // +x.
    EXPECT_TRUE(MathUtils::Almost(MathUtils::PolarToCartesian(0.0f, 90.0f, 2.0f), Vector3(2, 0, 0)));
    EXPECT_FLOAT_EQ(MathUtils::CartesianToPolar(Vector3(1, 0, 0)).longitude, 90.0f);
}

}  // namespace
