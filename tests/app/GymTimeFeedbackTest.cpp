// The time feedback's gym (`holms run --scene Gym_TimeFeedback`): the screen's grading by the clock's
// speed, its steps and the push into a time block, a shimmer turned by the clock, a trail that retracts
// when the clock runs back, scrubbing slowed in a zone and sped up from a moment on, and a runner whose
// own clock shifts as it passes a marker. The shipped script scrubs forwards into the gate at 16 m and
// presses against it, back to 1.7 s and forwards again.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "foundation/game/GlobalGameSettings.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/effects/ColorGradeStageTimeBlock.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "tests/app/GymPlay.h"
#include "tests/support/RandomScrub.h"

namespace holms
{
namespace
{
template <class T>
T* On(const char* name)
{
    return engine::GameObject::Find(name)->GetComponent<T>();
}

float OffsetOf(const char* name)
{
    return On<SplineObject>(name)->splineOffset();
}

// The runner passes its marker at 10 m: from then on its own clock is half a second ahead of the walker's,
// so it stands a metre further on; both walk the same 2 m/s from the same start.
TEST(GymTimeFeedback, TheRunnerIsAMetreAheadOnceItHasPassedItsMarker)
{
    const test::GymRun run = test::PlayGym("Gym_TimeFeedback");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    int ahead = 0;
    for (const test::TracedFrame& frame : run.frames)
    {
        const float walker = frame.line["objects"][0]["offset"].get<float>();
        const float runner = frame.line["objects"][1]["offset"].get<float>();
        // Away from the marker, where the shift has long blended in.
        if (walker > 11.5f)
        {
            EXPECT_NEAR(runner - walker, 1.0f, 1e-3f) << "stage time " << frame.stageTime;
            ++ahead;
        }
        else if (walker < 7.5f)
        {
            EXPECT_NEAR(runner, walker, 1e-3f) << "stage time " << frame.stageTime;
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(ahead, 100);
}

class GymTimeFeedbackInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_TimeFeedback");
    }
};

// Under the shipped script the level's input manager drives the clock: scrubbing is slowed to half in the
// middle of the slow zone and given back after it, sped up by a fifth from 6 s on (and back before it),
// and the block's grading rises while the clock is pressed against the gate.
TEST_F(GymTimeFeedbackInPlay, TheScriptIsSlowedInTheZoneSpedUpLaterAndGradedAgainstTheGate)
{
    float slowest = 1.0f;
    float afterZone = 0.0f;
    float pressedBlend = 0.0f;
    float openBlend = 1.0f;
    bool spedUp = false;
    bool restored = false;
    PlayShippedScript("Gym_TimeFeedback",
                      [&](int frame)
                      {
                          const float walker = OffsetOf("Walker");
                          const float multiplier = HolmInputManager::instance()->GetActiveSpeedMultiplier();
                          if (std::abs(walker - 4.0f) < 0.3f)
                              slowest = std::min(slowest, multiplier);
                          if (walker > 6.0f && walker < 8.0f)
                              afterZone = multiplier;
                          const float forward = GlobalGameSettings::Get().forwardInputSpeedMultiplier;
                          if (Now() > 6.1f)
                              spedUp = spedUp || forward == 1.2f;
                          if (spedUp && Now() < 5.9f)
                              restored = forward == 1.0f;
                          const float blend = On<ColorGradeStageTimeBlock>("GradeBlock")->currentBlendAmount;
                          if (frame > 450 && frame < 600)
                              pressedBlend = std::max(pressedBlend, blend);
                          if (frame < 60)
                              openBlend = std::min(openBlend, blend);
                      });
    EXPECT_NEAR(slowest, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(afterZone, 1.0f);
    EXPECT_TRUE(spedUp);
    EXPECT_TRUE(restored);
    EXPECT_GT(pressedBlend, 0.3f);
    EXPECT_LT(openBlend, 1e-3f);
}

// While the level's input manager drives the clock the speed grading stays at nothing (it fades to the
// curve's value at a stand); the step grading leans forwards while the clock runs on and backwards while
// it runs back, over its paused base.
TEST_F(GymTimeFeedbackInPlay, UnderTheScriptTheStepGradingLeansWithTheClock)
{
    auto* bySpeed = On<ColorGradeStageTimeSpeed>("GradeSpeed");
    auto* bySteps = On<ColorGradeStageTimeDelta>("GradeDelta");
    std::vector<float> speedValues;
    std::vector<float> stepValues;
    PlayShippedScript("Gym_TimeFeedback",
                      [&](int)
                      {
                          speedValues.push_back(bySpeed->currentValue);
                          stepValues.push_back(bySteps->timeDelta);
                      });
    ASSERT_EQ(speedValues.size(), 901u);
    EXPECT_TRUE(
        std::all_of(speedValues.begin(), speedValues.end(), [](float value) { return value == 0.0f; }));
    EXPECT_GT(stepValues[200], 0.0f);
    EXPECT_LT(stepValues[680], 0.0f);
    engine::ColorGradingEffect* effect = bySteps->_colorGradeScript.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect, bySpeed->_colorGradeScript.Get()) << "one grading on the main camera";
    ASSERT_NE(effect->lutTexture.Get(), nullptr);
    EXPECT_EQ(effect->lutTexture->GetName(), "Grey");
}

// With another controller pushed to drive the clock, the speed grading follows the clock's speed: at 1 stage
// second a second, two thirds of the full forward scrub, and as much backwards.
TEST_F(GymTimeFeedbackInPlay, UnderAnotherControllerTheSpeedGradingFollowsTheClock)
{
    auto control = std::make_shared<test::TargetTimeControl>();
    StageTimeManager::instance()->PushTimeController(control);
    Step(90, kDt);
    auto* bySpeed = On<ColorGradeStageTimeSpeed>("GradeSpeed");
    const float full = GlobalGameSettings::Get().forwardInputSpeed();
    EXPECT_NEAR(bySpeed->currentValue, 1.0f / full, 1e-3f);
    EXPECT_GT(bySpeed->currentBlendAmount, 0.0f);
    control->step = -1.0f / 60.0f;
    Step(90, kDt);
    EXPECT_NEAR(bySpeed->currentValue, -1.0f / full, 1e-3f);
    EXPECT_NEAR(bySpeed->currentBlendAmount, bySpeed->blendPower.Evaluate(-1.0f / full), 1e-5f);
}

// The shimmer's own material turns and zooms with the clock, either way.
TEST_F(GymTimeFeedbackInPlay, TheShimmerTurnsAndZoomsWithTheClock)
{
    auto* shimmer = On<RadialTimeShimmerEffect>("Shimmer");
    const int zoom = engine::Shader::PropertyToID("_ZoomAmount");
    const int spin = engine::Shader::PropertyToID("_SpinAmount");
    for (const float time : {4.0f, 1.5f})
    {
        SCOPED_TRACE(time);
        JumpTo(time);
        const engine::Material* material = shimmer->GetShaderMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_NEAR(material->GetFloat(zoom), 3.0f * Now(), 1e-4f);
        EXPECT_NEAR(material->GetFloat(spin), 2.0f * Now(), 1e-4f);
        EXPECT_EQ(On<engine::MeshRenderer>("Shimmer")->GetSharedMaterial(), material);
    }
}

// The trail runs two metres behind the walker while it walks on, and gives its points back when the clock
// runs back.
TEST_F(GymTimeFeedbackInPlay, TheTrailFollowsTheWalkerAndRetractsWhenTheClockRunsBack)
{
    auto* line = On<engine::LineRenderer>("Trail");
    speed->speed = 1.0f;
    Step(240, kDt);
    const float walker = OffsetOf("Walker");
    ASSERT_GT(line->GetPositionCount(), 2);
    EXPECT_NEAR(line->GetPositions().back().x, walker, 1e-4f);
    EXPECT_NEAR(line->GetPositions().front().x, walker - 2.0f, 1e-3f);
    const int points = line->GetPositionCount();
    speed->speed = -1.0f;
    Step(30, kDt);
    EXPECT_LT(line->GetPositionCount(), points) << "retracted";
    EXPECT_NEAR(line->GetPositions().back().x, OffsetOf("Walker"), 1e-4f);
}

}  // namespace
}  // namespace holms
