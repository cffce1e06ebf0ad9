/*
 * Checks how a modifier repeats its curve and how a channel adds the result. Time is divided by
 * the cycle's duration, the fractional phase is stretched over the span of the curve's keys, and
 * the value read is multiplied by the strength.
 */
#include <gtest/gtest.h>

#include "engine/curve/AnimationCurve.h"
#include "input/RumbleCurve.h"
#include "input/RumbleModifier.h"

using engine::AnimationCurve;
using holms::RumbleCurve;
using holms::RumbleModifier;

TEST(RumbleModifier, TheCycleIsSpreadOverTheCurvesKeySpan)
{
    RumbleModifier modifier;
    modifier.duration = 0.5f;
    modifier.strength = 0.2f;
    // value = time, so the value read shows where the curve was read.
    modifier.curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    struct Case
    {
        float time;
        float curveTime;
    };
    const Case cases[] = {
        {0.75f, 1.0f},                                  // phase 0.5
        {0.0f, 0.0f},    {0.125f, 0.5f}, {1.0f, 0.0f},  // a whole number of cycles starts the next one
        {-0.125f, 0.0f},  // a negative phase reads before the first key, which the curve clamps
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        // For time 0.125 the phase is 0.25, so the curve is read at 0.25 * 2 = 0.5 and the result
        // is 0.1.
        EXPECT_NEAR(modifier.GetModifierAtTime(c.time), c.curveTime * 0.2f, 1e-5f);
    }
}

TEST(RumbleModifier, WithoutACycleOrAKeySpanItReadsTheCurveAtZero)
{
    RumbleModifier modifier;
    modifier.strength = 2.0f;
    modifier.curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    for (const float duration : {0.0f, -1.0f})
    {
        SCOPED_TRACE(duration);
        modifier.duration = duration;
        // The curve is 1 at time 0, which the strength doubles to 2. Reading it at 0.7 would give
        // 2.4 * 2 = 4.8 instead.
        EXPECT_FLOAT_EQ(modifier.GetModifierAtTime(0.7f), 2.0f);
    }
    modifier.duration = 1.0f;
    // A single key has no span to spread the cycle over, and its value 4 holds everywhere, so the
    // result is 4 * 2.
    modifier.curve = AnimationCurve({engine::Keyframe(0.5f, 4.0f)});
    EXPECT_FLOAT_EQ(modifier.GetModifierAtTime(0.7f), 8.0f);
}

TEST(RumbleCurve, TheModifierIsAddedWithoutClamping)
{
    RumbleCurve channel;
    // A fresh channel has no modifier and a constant curve of 1.
    EXPECT_FLOAT_EQ(channel.GetValueAtTime(0.5f), 1.0f);

    RumbleModifier modifier;
    modifier.duration = 1.0f;
    modifier.strength = 0.5f;
    modifier.curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    channel.mod.Reset(&modifier);
    // The sum is 1 + 0.6 * 0.5 = 1.3. Limiting it is left to whoever reads the channel.
    EXPECT_FLOAT_EQ(channel.GetValueAtTime(0.6f), 1.3f);
}
