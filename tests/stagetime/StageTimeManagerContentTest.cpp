/*
 * Writes JSON over a freshly added StageTimeManager and checks its fields, without running a
 * frame. Keys that the JSON names replace the component's values, nested shader clock settings
 * included, while keys it leaves out keep what the component was built with. A clock name that
 * cannot be resolved counts as an error, not as a new value.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::StageTimeManager;
using holms::TimeType;

namespace
{
class StageTimeManagerContentTest : public EngineTest
{
};
}  // namespace

TEST_F(StageTimeManagerContentTest, LevelDataReplacesTheShaderClockDefaults)
{
    auto* manager = engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"stageTimeStart": 4, "shaderTime": {"shaderGlobalName": "_LevelTime", "minAbsTimeSpeed": 0.5},
            "shaderTimeAlt": {"matchTime": "StageTime"}})",
        *manager));
    EXPECT_FLOAT_EQ(manager->stageTimeStart, 4.0f);
    EXPECT_EQ(manager->shaderTime.shaderGlobalName, "_LevelTime");
    EXPECT_FLOAT_EQ(manager->shaderTime.minAbsTimeSpeed, 0.5f);
    EXPECT_EQ(manager->shaderTime.matchTime, TimeType::StageTime);
    // The JSON gives this clock a matchTime only, so its shader name must survive: a nested object
    // is merged field by field.
    EXPECT_EQ(manager->shaderTimeAlt.shaderGlobalName, "_GlitchTime");
    EXPECT_EQ(manager->shaderTimeAlt.matchTime, TimeType::StageTime);
}

TEST_F(StageTimeManagerContentTest, AnUnknownClockNameKeepsTheDefault)
{
    auto* manager = engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    engine::test::LogCapture log;
    engine::FromJsonOverwrite(R"({"shaderTime": {"matchTime": "Sundial"}})", *manager);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    EXPECT_EQ(manager->shaderTime.matchTime, TimeType::StageTime);
}
