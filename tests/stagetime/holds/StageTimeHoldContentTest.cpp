/*
 * Loads hold and glitch components from JSON text and checks what arrives in their fields. Each
 * test creates a component with its defaults, overwrites it from a short record and reads it back,
 * so both the fields named and those left out are covered. Two tests also capture the log, because
 * a bad value is reported there while the rest of the record still loads.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/holds/StageTimeHold.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
class StageTimeHoldContentTest : public EngineTest
{
};

TEST_F(StageTimeHoldContentTest, ActionsLoadWithTheirBlendCurvesAndRotations)
{
    auto* hold = engine::GameObject::Create("Hold")->AddComponent<StageTimeHold>();
    // Capturing starts before the load so that errors raised during it are counted.
    engine::test::LogCapture log;
    // The first action sets its fields explicitly, the second only its duration, which makes the
    // second the check on defaults.
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"approachDistance": 1.5, "overrideExitSpeed": true, "overrideExitSpeedIndex": 2,
            "overrideFirstIdle": [{"character": "Cassor", "animationIdentifier": 7}],
            "actionData": [{"animationIdentifier": 5, "duration": 1.5, "blendingCurve": "ForceBlend",
                            "rotationData": {"_type": "Absolute", "_value": 90}},
                           {"duration": 2}]})",
        *hold));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    EXPECT_FLOAT_EQ(hold->approachDistance, 1.5f);
    EXPECT_TRUE(hold->overrideExitSpeed);
    EXPECT_EQ(hold->overrideExitSpeedIndex, 2);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(hold->overrideFirstIdle.size(), 1u);
    EXPECT_EQ(hold->overrideFirstIdle[0].character, CharacterIdentifier::Cassor);
    ASSERT_EQ(hold->actionData.size(), 2u);
    EXPECT_EQ(hold->actionData[0].animationIdentifier, 5);
    EXPECT_EQ(hold->actionData[0].blendingCurve, StageTimeHold::BlendCurve::ForceBlend);
    EXPECT_EQ(hold->actionData[0].rotationData.type(), RotationData::Type::Absolute);
    EXPECT_FLOAT_EQ(hold->actionData[0].rotationData.value(), 90.0f);
    // Fields left out keep their defaults.
    EXPECT_EQ(hold->actionData[1].blendingCurve, StageTimeHold::BlendCurve::ONE);
    // With -1 no end loop time is set, and GenerateHoldAction works one out from the animations; a
    // value such as 0.25 would be used as it is.
    EXPECT_FLOAT_EQ(hold->actionData[1].animEndLoopTime, -1.0f);
    EXPECT_FALSE(hold->actionData[1].syncronizationMarker);
}

TEST_F(StageTimeHoldContentTest, AnUnknownBlendCurveIsReportedAndKeepsTheDefault)
{
    auto* hold = engine::GameObject::Create("Hold")->AddComponent<StageTimeHold>();
    engine::test::LogCapture log;
    // The result of the load is not checked here; what counts is the logged error and what the
    // action holds afterwards.
    engine::FromJsonOverwrite(R"({"actionData": [{"duration": 1, "blendingCurve": "Wobbly"}]})", *hold);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    ASSERT_EQ(hold->actionData.size(), 1u);
    // The unknown name costs only its own field: the action is still added and keeps its duration.
    EXPECT_FLOAT_EQ(hold->actionData[0].duration, 1.0f);
    EXPECT_EQ(hold->actionData[0].blendingCurve, StageTimeHold::BlendCurve::ONE);
}

TEST_F(StageTimeHoldContentTest, GlitchSettingsOfTheLevelLoad)
{
    auto* glitch = engine::GameObject::Create("Glitch")->AddComponent<AltTimeManager>();
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"glitchTimeStart": 2, "glitchTimeEndBlock": 12, "overrideGlobalSettings": true,
            "customGlitchSettings": {"blendInTime": 0.5, "blendOutTime": 0.75}})",
        *glitch));
    EXPECT_FLOAT_EQ(glitch->glitchTimeStart, 2.0f);
    EXPECT_FLOAT_EQ(glitch->glitchTimeEndBlock, 12.0f);
    // Not in the record, so this is the component's default.
    EXPECT_FLOAT_EQ(glitch->endOfTimePushback, 0.1f);
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendInTime, 0.5f);
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendOutTime, 0.75f);
    // The flag is consulted when the settings are asked for, so clearing it switches away from the
    // custom ones without another load: the blend-in time goes from 0.5 to 0.
    glitch->overrideGlobalSettings = false;
    EXPECT_FLOAT_EQ(glitch->glitchSettings().blendInTime, 0.0f);
}

}  // namespace
}  // namespace holms
