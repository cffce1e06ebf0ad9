/*
 * Tests a shader clock that follows another clock's delta but keeps a minimum speed and smooths
 * changes. GetTargetDelta picks the wanted delta; UpdateTime eases deltaTime towards it, advances
 * the time and publishes a global vector under the clock's name. Both depend on the engine's frame
 * time, so BeginFrame comes before them.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "stagetime/clock/GlobalShaderTime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using holms::GlobalShaderTime;
using holms::TimeType;

namespace
{
using engine::test::ExpectFloatEq;
constexpr float kFrame = 1.0f / 60.0f;

class GlobalShaderTimeTest : public EngineTest
{
protected:
    // The engine frame time the clock reads, without running a whole frame.
    static void BeginFrame(float delta) { engine::Time::BeginFrame(delta); }
};
}  // namespace

TEST_F(GlobalShaderTimeTest, TargetDeltaKeepsAMinimumSpeedInTheClocksDirection)
{
    struct Case
    {
        const char* name;
        float minSpeed;
        float frame;
        float matched;
        float target;
    };
    // The minimum delta is the frame length times the minimum speed: 1/60 * 0.03 = 0.0005. So
    // 0.0001 is raised to 0.0005 and -0.0001 becomes -0.0005, while 0.01 is already fast enough
    // either way. A matched delta of 0 counts as forwards.
    const Case cases[] = {
        {"a still clock creeps forwards", 0.03f, kFrame, 0.0f, kFrame * 0.03f},
        {"slow forwards is raised to the minimum", 0.03f, kFrame, 0.0001f, kFrame * 0.03f},
        {"fast forwards is kept", 0.03f, kFrame, 0.01f, 0.01f},
        {"fast backwards is kept", 0.03f, kFrame, -0.01f, -0.01f},
        {"slow backwards runs back at the minimum", 0.03f, kFrame, -0.0001f, -kFrame * 0.03f},
        {"no minimum leaves a still clock still", 0.0f, kFrame, 0.0f, 0.0f},
        {"a frame without time wants nothing", 0.03f, 0.0f, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BeginFrame(c.frame);
        const GlobalShaderTime clock(TimeType::StageTime, "_SceneTime", c.minSpeed);
        EXPECT_FLOAT_EQ(clock.GetTargetDelta(c.matched), c.target);
    }
}

TEST_F(GlobalShaderTimeTest, DeltaApproachesTheTargetBySixthsAtSixtyFrames)
{
    BeginFrame(kFrame);
    GlobalShaderTime clock(TimeType::StageTime, "_SceneTime", 0.03f);
    // The target for a still clock, 1/60 * 0.03.
    const float target = 0.0005f;
    float expected = 0.0f;
    for (int frame = 0; frame < 5; ++frame)
    {
        clock.UpdateTime(0.0f);
        // Each frame closes its length over 0.1 s of the gap, here a sixth: 0.000083 after one
        // frame, 0.000153 after two.
        expected += (target - expected) / 6.0f;
        EXPECT_NEAR(clock.deltaTime, expected, 1e-8f);
    }
    // A frame longer than a tenth of a second jumps straight to the target.
    BeginFrame(0.2f);
    // 0.2 / 0.1 would be 2, so the share is capped at 1; otherwise the delta would overshoot.
    clock.UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(clock.deltaTime, 0.5f);
}

TEST_F(GlobalShaderTimeTest, OutsidePlayTheDeltaIsTheTarget)
{
    engine::Application::SetIsPlaying(false);
    BeginFrame(kFrame);
    GlobalShaderTime clock(TimeType::StageTime, "_SceneTime", 0.03f);
    clock.UpdateTime(0.25f);
    // Easing at this frame length would have given only a sixth of 0.25.
    EXPECT_FLOAT_EQ(clock.deltaTime, 0.25f);
    EXPECT_FLOAT_EQ(clock.time, 0.25f);
}

TEST_F(GlobalShaderTimeTest, PublishesItsVectorUnderItsNameOnly)
{
    // The long frame makes the delta reach 0.5 in one update, so the published numbers are exact.
    BeginFrame(0.2f);
    GlobalShaderTime named(TimeType::StageTime, "_TestTime", 0.0f);
    named.SetTime(10.0f, 0.0f);
    named.UpdateTime(0.5f);
    const engine::Vector4 published = engine::Shader::GetGlobalVector("_TestTime");
    // 10 + 0.5 gives the time 10.5. It is preceded by a twentieth of it and followed by the delta
    // and 1 / 0.5 = 2.
    ExpectFloatEq(published, engine::Vector4(10.5f / 20.0f, 10.5f, 0.5f, 2.0f));

    // Counting all global writes shows that the unnamed clock publishes nothing under any name.
    const long writes = engine::Shader::GetGlobalWriteCount();
    GlobalShaderTime unnamed(std::string(), 0.03f);
    unnamed.UpdateTime(0.5f);
    EXPECT_EQ(engine::Shader::GetGlobalWriteCount(), writes);
}

TEST_F(GlobalShaderTimeTest, ConstructorsOverwriteTheFieldDefaults)
{
    const GlobalShaderTime plain;
    EXPECT_EQ(plain.shaderGlobalName, "_SceneTime");
    EXPECT_FLOAT_EQ(plain.minAbsTimeSpeed, 0.033333335f);
    EXPECT_EQ(plain.matchTime, TimeType::StageTime);

    // A minimum of 0 is a valid choice and must replace the default instead of being taken as
    // unset.
    const GlobalShaderTime glitch(TimeType::AltTime_Glitch, "_GlitchTime", 0.0f);
    EXPECT_EQ(glitch.shaderGlobalName, "_GlitchTime");
    EXPECT_FLOAT_EQ(glitch.minAbsTimeSpeed, 0.0f);
    EXPECT_EQ(glitch.matchTime, TimeType::AltTime_Glitch);
}
