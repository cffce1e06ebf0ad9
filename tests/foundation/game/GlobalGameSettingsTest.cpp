/*
 * Covers the global settings in two stages. Plain tests build the object directly and check its
 * defaults and derived values; the fixture tests write a JSON asset into a content folder and read
 * it through Get(), which loads it by type name. Every asset has to be written before the first
 * Get() of its test, because the loaded object is kept until the world is reset.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/game/GlobalGameSettings.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::GlobalGameSettings;

TEST(GlobalGameSettings, InputSpeedForDirectionUsesTheSpeedOfThatDirection)
{
    GlobalGameSettings settings;
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(0.0f), 0.0f);
    // Forward and backward have different defaults, 1.5 and 2.5, and the sign of the direction
    // picks one and is kept in the result.
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(1.0f), 1.5f);
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(-1.0f), -2.5f);
    settings.backInputSpeedMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(settings.backInputSpeed(), 5.0f);
    // The multiplier is part of the backward speed: -0.5 * (2.5 * 2) = -2.5.
    EXPECT_FLOAT_EQ(settings.GetInputSpeedForDirection(-0.5f), -2.5f);
}

TEST(GlobalGameSettings, PauseTimeoutIsOnOnlyAboveZero)
{
    GlobalGameSettings settings;
    // The default already leaves the timeout off, and exactly 0 counts as off as well.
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
    EXPECT_FLOAT_EQ(settings.fixupAnimationSpeedCurve.Evaluate(0.5f), 0.0f);
}

namespace
{
// Adds the game's types to the registry, without which the type name in the asset could not be
// resolved.
class GlobalGameSettingsContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};
}  // namespace

TEST_F(GlobalGameSettingsContentTest, TheSettingsAssetIsLoadedByItsTypeName)
{
    // Only some fields are given. The backward speed is absent and must keep its default of 2.5.
    WriteResource("GlobalGameSettings.asset.json",
                  R"({"type": "GlobalGameSettings", "fields": {"_forwardInputSpeed": 3, "timeSmoothing": 0.25,
                      "timePushBack": {"keys": [[0, 0], [1, 2]]}}})");
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    EXPECT_EQ(&settings, GlobalGameSettings::instance());
    EXPECT_FLOAT_EQ(settings.forwardInputSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(settings.backInputSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(settings.timeSmoothing, 0.25f);
    // The curve from the file replaces the default line, which would give 1 here and not 2.
    EXPECT_FLOAT_EQ(settings.timePushBack.Evaluate(1.0f), 2.0f);
}

TEST_F(GlobalGameSettingsContentTest, ABadValueIsReportedAndKeepsItsDefault)
{
    // Text in a numeric field spoils that field alone; the valid field beside it is still applied.
    WriteResource(
        "GlobalGameSettings.asset.json",
        R"({"type": "GlobalGameSettings", "fields": {"_backInputSpeed": "fast", "HACK_TIME_SPEED": 4}})");
    LogCapture log;
    const GlobalGameSettings& settings = GlobalGameSettings::Get();
    EXPECT_GE(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_FLOAT_EQ(settings._backInputSpeed, 2.5f);
    EXPECT_FLOAT_EQ(settings.HACK_TIME_SPEED, 4.0f);
}

TEST_F(GlobalGameSettingsContentTest, AMissingAssetGivesTheDefaultsAndOneErrorPerWorld)
{
    LogCapture log;
    // The first Get() logs the missing asset and the second reuses the defaults silently. After
    // ResetWorld the search runs again, which brings the total to 2.
    EXPECT_FLOAT_EQ(GlobalGameSettings::Get().timeSmoothing, 0.1f);
    EXPECT_FLOAT_EQ(GlobalGameSettings::Get().forwardInputSpeed(), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    ResetWorld();
    GlobalGameSettings::Get();
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
