/*
 * Checks the easing curves and the numbers behind their enum. Ease has two forms: one maps a ratio
 * to a curve value, the other blends between two end values with it. The tests fix the numbering,
 * the end points of each curve, known points in between, and the handling of ratios and types out
 * of range.
 */
#include "engine/tween/Easing.h"

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine
{
// The numbers are pinned because stored values refer to curves by them; inserting or reordering an
// enumerator would silently select another curve.
TEST(Easing, TypesAreNumberedInTheStoredOrder)
{
    EXPECT_EQ(static_cast<int>(EasingType::linear), 0);
    EXPECT_EQ(static_cast<int>(EasingType::easeInQuad), 1);
    EXPECT_EQ(static_cast<int>(EasingType::easeOutQuad), 2);
    EXPECT_EQ(static_cast<int>(EasingType::easeInOutQuad), 3);
    EXPECT_EQ(static_cast<int>(EasingType::easeInCubic), 4);
    EXPECT_EQ(static_cast<int>(EasingType::easeInSine), 13);
    EXPECT_EQ(static_cast<int>(EasingType::easeInExpo), 16);
    EXPECT_EQ(static_cast<int>(EasingType::easeInBack), 22);
    EXPECT_EQ(static_cast<int>(EasingType::easeInElastic), 25);
    EXPECT_EQ(static_cast<int>(EasingType::easeInOutBounce), 30);
    EXPECT_EQ(kEasingTypeCount, 31);
}

TEST(Easing, EveryTypeStartsAtZeroAndEndsAtOne)
{
    // Casting the counter reaches each curve because the numbering runs from 0 to 30 without gaps.
    for (int i = 0; i < kEasingTypeCount; ++i)
    {
        SCOPED_TRACE(i);
        const EasingType type = static_cast<EasingType>(i);
        EXPECT_NEAR(Ease(type, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Ease(type, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Ease(type, 2.0f, 6.0f, 0.0f), 2.0f, 1e-5f);
        EXPECT_NEAR(Ease(type, 2.0f, 6.0f, 1.0f), 6.0f, 1e-5f);
        // An inner ratio is tried as well, since the end points alone would not reveal a NaN from
        // a root or power in between.
        EXPECT_TRUE(std::isfinite(Ease(type, 0.37f)));
    }
}

TEST(Easing, KnownValuesAtTheMiddle)
{
    struct Case
    {
        EasingType type;
        float t;
        float value;
    };
    // The in and out forms mirror each other: out(t) = 1 - in(1 - t), so exponential in at 0.5
    // gives 2^-5 = 0.03125 and out gives 0.96875. In-out quadratic at 0.25 is 2 * 0.0625 = 0.125.
    // Back and elastic leave the range 0 to 1 on purpose, so results must not be clamped.
    const Case cases[] = {
        {EasingType::linear, 0.5f, 0.5f},
        {EasingType::easeInQuad, 0.5f, 0.25f},
        {EasingType::easeOutQuad, 0.5f, 0.75f},
        {EasingType::easeInOutQuad, 0.25f, 0.125f},
        {EasingType::easeInOutQuad, 0.5f, 0.5f},
        {EasingType::easeInOutQuad, 0.75f, 0.875f},
        {EasingType::easeInCubic, 0.5f, 0.125f},
        {EasingType::easeOutCubic, 0.5f, 0.875f},
        {EasingType::easeInQuart, 0.5f, 0.0625f},
        {EasingType::easeOutQuint, 0.5f, 0.96875f},
        {EasingType::easeInSine, 0.5f, 1.0f - 0.70710678f},
        {EasingType::easeOutSine, 0.5f, 0.70710678f},
        {EasingType::easeInOutSine, 0.5f, 0.5f},
        {EasingType::easeInExpo, 0.5f, 0.03125f},
        {EasingType::easeOutExpo, 0.5f, 0.96875f},
        {EasingType::easeInOutExpo, 0.5f, 0.5f},
        {EasingType::easeInCirc, 0.5f, 1.0f - 0.8660254f},
        {EasingType::easeOutCirc, 0.5f, 0.8660254f},
        {EasingType::easeInBack, 0.5f, -0.0876975f},
        {EasingType::easeOutBack, 0.5f, 1.0876975f},
        {EasingType::easeInOutBack, 0.5f, 0.5f},
        {EasingType::easeOutBounce, 0.5f, 0.765625f},
        {EasingType::easeInBounce, 0.5f, 0.234375f},
        {EasingType::easeInOutBounce, 0.5f, 0.5f},
        {EasingType::easeOutElastic, 0.5f, 1.015625f},
        {EasingType::easeInElastic, 0.5f, -0.015625f},
        {EasingType::easeInOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(Ease(c.type, c.t), c.value, 1e-5f);
    }
    // The equations as from + (to - from) * f: quadratic out is from - (to - from) * t * (t - 2).
    EXPECT_FLOAT_EQ(Ease(EasingType::easeOutQuad, 10.0f, 20.0f, 0.3f), 10.0f - 10.0f * 0.3f * (0.3f - 2.0f));
    // A falling range works the same way: 20 - 10 * 0.09 = 19.1.
    EXPECT_FLOAT_EQ(Ease(EasingType::easeInQuad, 20.0f, 10.0f, 0.3f), 20.0f - 10.0f * 0.09f);
}

TEST(Easing, RatioIsClampedAndUnknownTypesEaseLinearly)
{
    // The circular curve takes the root of 1 - t * t, which is negative at 1.5, so the ratio must
    // be clamped before the curve is evaluated. NaN counts as the start.
    EXPECT_EQ(Ease(EasingType::easeInCirc, 1.5f), 1.0f);
    EXPECT_EQ(Ease(EasingType::easeInCirc, -0.5f), 0.0f);
    EXPECT_EQ(Ease(EasingType::easeOutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);

    test::LogCapture log;
    EXPECT_EQ(Ease(static_cast<EasingType>(99), 0.25f), 0.25f);
    EXPECT_EQ(Ease(static_cast<EasingType>(-1), 0.5f), 0.5f);
    // The count may also be 0, when an earlier call in the same process has already used up the
    // message.
    EXPECT_LE(log.Count(), 1);  // once per process
}

}  // namespace engine
