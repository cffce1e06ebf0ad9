/*
 * Checks a float that eases towards a target as it is updated with frame times. SetTarget stores
 * the goal and the easing time, Update moves the current value, and construction from a float or
 * ForceSetValue sets both ends at once.
 */
#include "foundation/math/SmoothLerpValue.h"

#include <gtest/gtest.h>

namespace
{
using holms::SmoothLerpValue;

TEST(SmoothLerpValue, ClosesAFractionOfTheGapEachUpdate)
{
    SmoothLerpValue value(0.0f);
    value.SetTarget(10.0f, 0.5f);
    // Each step covers 0.1 / 0.5 = 0.2 of the remaining gap: 0 + 0.2 * 10 = 2, then 2 + 0.2 * 8 =
    // 3.6.
    EXPECT_FLOAT_EQ(value.Update(0.1f), 2.0f);
    EXPECT_FLOAT_EQ(value.Update(0.1f), 3.6f);
    // It never quite arrives while the frame is shorter than the easing time.
    for (int i = 0; i < 50; ++i)
        value.Update(0.1f);
    EXPECT_LT(value.currentValue, 10.0f);
    // After 52 updates the gap is 10 * 0.8^52, about 0.0001.
    EXPECT_NEAR(value.currentValue, 10.0f, 1e-3f);
}

TEST(SmoothLerpValue, ALongFrameOrNoEasingJumpsToTheTarget)
{
    SmoothLerpValue value(1.0f);
    value.SetTarget(5.0f, 0.5f);
    EXPECT_EQ(value.Update(0.5f), 5.0f);

    value.SetTarget(-3.0f, 0.0f);
    EXPECT_EQ(value.Update(0.01f), -3.0f);
    value.SetTarget(7.0f, -1.0f);
    EXPECT_EQ(value.Update(0.01f), 7.0f);
}

TEST(SmoothLerpValue, ConvertsToAndFromAFloat)
{
    SmoothLerpValue value = 4.0f;
    EXPECT_EQ(value.currentValue, 4.0f);
    EXPECT_EQ(value.targetValue, 4.0f);
    EXPECT_EQ(value.lerpTime, 0.0f);
    value.SetTarget(8.0f, 1.0f);
    EXPECT_EQ(value.currentValue, 4.0f);
    const float asFloat = value;
    EXPECT_EQ(asFloat, 4.0f);

    value.ForceSetValue(6.0f);
    EXPECT_EQ(value.GetCurrentValue(), 6.0f);
    EXPECT_EQ(value.GetTargetValue(), 6.0f);
    EXPECT_EQ(value.lerpTime, 0.0f);
}

}  // namespace
