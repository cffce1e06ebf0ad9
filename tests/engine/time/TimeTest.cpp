/*
 * Checks the engine's clocks by running frames of known length through the fixture's Step and
 * reading them afterwards. Game time follows the time scale, unscaled time ignores it, and real
 * time also counts what passes outside frames.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
class TimeTest : public EngineTest
{
};
}  // namespace

TEST_F(TimeTest, ClocksAdvanceByTheGivenDelta)
{
    EXPECT_EQ(Time::GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::GetFixedDeltaTime(), 0.02f);
    Step(3, 0.1);
    EXPECT_EQ(Time::GetFrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::GetTime(), 0.3f, 1e-6f);
    EXPECT_NEAR(Time::GetUnscaledTime(), 0.3f, 1e-6f);
    EXPECT_NEAR(Time::GetRealtimeSinceStartup(), 0.3f, 1e-6f);
    // Fixed time moves in steps of 0.02, and 0.3 s holds 15 of them.
    EXPECT_NEAR(Time::GetFixedTime(), 0.3f, 1e-5f);
}

TEST_F(TimeTest, TimeScaleScalesOnlyTheGameClock)
{
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.0f);
    EXPECT_GT(Time::GetUnscaledDeltaTime(), 0.0f);
    EXPECT_NEAR(Time::GetUnscaledTime(), 10.0f / 60.0f, 1e-6f);

    Time::SetTimeScale(2.0f);
    // The scaled clock still stands at zero after the paused frames, so one frame of 0.25 s at
    // double speed gives 0.5 for both delta and time.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.5f);

    Time::ConsumeRealtime(3.0);
    EXPECT_NEAR(Time::GetRealtimeSinceStartupAsDouble(), 10.0 / 60.0 + 0.25 + 3.0, 1e-6);
    EXPECT_NEAR(Time::GetUnscaledTime(), 10.0f / 60.0f + 0.25f, 1e-6f)
        << "real time outside frames is not frame time";
}

TEST_F(TimeTest, DefaultDeltaAccumulatesWithoutDrift)
{
    // 6000 default frames of 1/60 s make 100 s, enough for small rounding errors to add up
    // visibly.
    Step(6000);
    EXPECT_NEAR(Time::GetTimeAsDouble(), 100.0, 1e-4);
}

TEST_F(TimeTest, BadSettingsAreRefused)
{
    engine::test::LogCapture log;
    Time::SetTimeScale(-1.0f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    Time::SetFixedDeltaTime(0.0f);
    Time::SetFixedDeltaTime(-0.5f);
    // One error for each refused call; the earlier settings stay in force.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::GetFixedDeltaTime(), 0.02f);
}
