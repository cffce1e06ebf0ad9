/*
 * Checks a clock that holds a time and a delta: setting the time derives the delta unless one is
 * given, ticking adds to the time, and combining sums two clocks.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "stagetime/clock/ConcreteTimeData.h"
#include "tests/support/MathExpectations.h"

using engine::test::ExpectFloatEq;
using holms::ConcreteTimeData;

TEST(ConcreteTimeData, SetTimeMakesTheJumpTheDelta)
{
    ConcreteTimeData clock(3.0f, 0.0f);
    clock.SetTime(5.0f);
    EXPECT_FLOAT_EQ(clock.time, 5.0f);
    EXPECT_FLOAT_EQ(clock.deltaTime, 2.0f);
    // The jump is measured from the current time, so setting 5 again gives 0, not the distance
    // from the starting 3.
    clock.SetTime(5.0f);
    EXPECT_FLOAT_EQ(clock.deltaTime, 0.0f);
}

TEST(ConcreteTimeData, SetTimeWithDeltaKeepsTheDeltaGiven)
{
    ConcreteTimeData clock(3.0f, 0.0f);
    clock.SetTime(8.0f, 0.25f);
    EXPECT_FLOAT_EQ(clock.time, 8.0f);
    EXPECT_FLOAT_EQ(clock.deltaTime, 0.25f);
}

TEST(ConcreteTimeData, TickAndCombine)
{
    ConcreteTimeData stage(10.0f, 0.0f);
    stage.Tick(-0.5f);
    EXPECT_FLOAT_EQ(stage.time, 9.5f);
    EXPECT_FLOAT_EQ(stage.deltaTime, -0.5f);

    const ConcreteTimeData glitch(2.0f, 0.25f);
    ConcreteTimeData combined;
    combined.SetCombined(stage, glitch);
    // Times and deltas are summed separately: 9.5 + 2 = 11.5 and -0.5 + 0.25 = -0.25.
    EXPECT_FLOAT_EQ(combined.time, 11.5f);
    EXPECT_FLOAT_EQ(combined.deltaTime, -0.25f);
}

TEST(ConcreteTimeData, ShaderVectorIsQuarterTimeTimeDeltaAndInverseDelta)
{
    const ConcreteTimeData moving(40.0f, 0.5f);
    const engine::Vector4 v = moving.GetShaderTimeVector();
    // The first component is a twentieth of the time, 40 / 20 = 2, and the last is 1 / 0.5 = 2.
    ExpectFloatEq(v, engine::Vector4(2.0f, 40.0f, 0.5f, 2.0f));

    // A still clock publishes an infinite last component unchanged.
    const ConcreteTimeData still(1.0f, 0.0f);
    EXPECT_TRUE(std::isinf(still.GetShaderTimeVector().w));
}
