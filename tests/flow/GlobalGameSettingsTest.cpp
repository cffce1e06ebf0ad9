/*
 * Checks the values GlobalGameSettings derives from its fields, using the defaults and a few
 * changed ones.
 */
#include <gtest/gtest.h>

#include "flow/GlobalGameSettings.h"

using holms::GlobalGameSettings;

TEST(GlobalGameSettings, InputSpeedForDirectionUsesTheSpeedOfThatDirection)
{
    GlobalGameSettings settings;
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(1.0f), 1.5f);
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(-1.0f), -2.5f);
    // The default back speed of 2.5 doubles to 5, so half a push backwards gives -0.5 * 5 = -2.5.
    // Forward input uses its own speed of 1.5.
    settings.backInputSpeedMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(settings.backInputSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(-0.5f), -2.5f);
}

TEST(GlobalGameSettings, PauseTimeoutIsOnOnlyAboveZero)
{
    GlobalGameSettings settings;
    // The timeout is off by default, and an explicit 0 keeps it off.
    EXPECT_FALSE(settings.DoPauseTimeout());
    settings.noInteractionTimeOutForPause = 0.0f;
    EXPECT_FALSE(settings.DoPauseTimeout());
    settings.noInteractionTimeOutForPause = 30.0f;
    EXPECT_TRUE(settings.DoPauseTimeout());
    EXPECT_FLOAT_EQ(settings.inactionPauseTimer(), 180.0f);
}

TEST(GlobalGameSettings, TheElasticCurvesDefaultToStraightLines)
{
    const GlobalGameSettings settings;
    EXPECT_FLOAT_EQ(settings.timeFadeout.Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(settings.timePushBack.Evaluate(0.8f), 0.8f);
    // Unlike the two curves above, this one does not return its input: at 0.5 it gives 0.
    EXPECT_FLOAT_EQ(settings.fixupAnimationSpeedCurve.Evaluate(0.5f), 0.0f);
}
