/*
 * Checks a curve stretched between a minimum and a maximum, in linear and eased form, and the
 * lookup that goes from a value back to a curve sample.
 */
#include "foundation/math/RangeCurve.h"

#include <gtest/gtest.h>

namespace
{
using holms::RangeCurve;

TEST(RangeCurve, ValuesFollowTheShape)
{
    const RangeCurve linear(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(linear.GetValue(0.25f), 12.5f);
    EXPECT_FLOAT_EQ(linear.Range(), 10.0f);
    EXPECT_EQ(linear.Min(), 10.0f);
    EXPECT_EQ(linear.Max(), 20.0f);

    const RangeCurve eased = RangeCurve::EaseInOut(0.0f, 4.0f);
    EXPECT_FLOAT_EQ(eased.GetValue(0.5f), 2.0f);
    EXPECT_LT(eased.GetValue(0.25f), 1.0f);
    EXPECT_EQ(eased.Curve().GetKey(0).outTangent, 0.0f);
    EXPECT_FLOAT_EQ(RangeCurve::Linear(0.0f, 4.0f).GetValue(0.25f), 1.0f);
}

TEST(RangeCurve, GetValueInverseSamplesTheCurveAtTheValuesPlace)
{
    // It evaluates the curve at the place, it does not invert the curve.
    const RangeCurve eased = RangeCurve::EaseInOut(0.0f, 4.0f);
    // 1.0 lies a quarter of the way from 0 to 4, so the curve is sampled at 0.25.
    EXPECT_FLOAT_EQ(eased.GetValueInverse(1.0f), eased.Curve().Evaluate(0.25f));
    EXPECT_FLOAT_EQ(eased.GetValueInverse(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(eased.GetValueInverse(9.0f), 1.0f);

    const RangeCurve empty(2.0f, 2.0f);
    // With min equal to max there is no width to divide by: the minimum itself gives 0, a value
    // above it 1.
    EXPECT_FLOAT_EQ(empty.GetValueInverse(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(empty.GetValueInverse(3.0f), 1.0f);
}

}  // namespace
