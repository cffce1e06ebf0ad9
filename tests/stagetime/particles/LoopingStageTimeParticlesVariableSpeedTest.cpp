/*
 * Drives a looping particle effect from the stage clock while its speed changes, and checks the
 * age it builds up, how a time below zero wraps, and a second component that sets the speed from
 * the clock. The fixture creates the clock first, then attaches the effect and steps until it has
 * its frames, because the tests read those frames. `StepAt` sets the clock before the step, so the
 * effect sees the new time within that frame.
 */
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/particles/ScaleParticleSpeedOverStageTime.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class LoopingStageTimeParticlesVariableSpeedTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        system = test::MakeParticleSystem("Stream");
        system->emission.bursts.clear();
        effect = system->GetGameObject()->AddComponent<LoopingStageTimeParticlesVariableSpeed>();
        effect->particleSys = system;
        effect->timeScale = TimeType::StageTime;
        // Stops after five steps, so an effect that never gets frames fails an assertion instead
        // of hanging the run.
        for (int i = 0; i < 5 && !effect->HasFrames(); ++i)
            Step();
    }

    void StepAt(float stageTime)
    {
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    engine::ParticleSystem* system = nullptr;
    LoopingStageTimeParticlesVariableSpeed* effect = nullptr;
};

TEST_F(LoopingStageTimeParticlesVariableSpeedTest, AccumulatesTheClockDeltaTimesItsSpeed)
{
    ASSERT_TRUE(effect->HasFrames());
    EXPECT_EQ(effect->GetStartupTime(), 0.0f);
    effect->particleSystemSpeed = 2.0f;
    StepAt(0.5f);
    EXPECT_NEAR(effect->GetTimeAlive(), 1.0f, 1e-5f);
    // Only the new clock delta gets the new speed: 0.5 * 2 = 1.0 first, then 1.0 * 0.5 = 0.5 more
    // gives 1.5. Clock times current speed would give 0.75.
    effect->particleSystemSpeed = 0.5f;
    StepAt(1.5f);
    EXPECT_NEAR(effect->GetTimeAlive(), 1.5f, 1e-5f);
}

TEST_F(LoopingStageTimeParticlesVariableSpeedTest, ATimeBelowZeroShowsTheEndOfTheLoop)
{
    StepAt(-0.1f);
    ASSERT_NEAR(effect->GetTimeAlive(), -0.1f, 1e-5f);
    // The last of the twelve snapshots, 0.15 s on.
    engine::ParticleSystem* check = test::MakeParticleSystem("Check");
    check->emission.enabled = false;
    check->Simulate(0.0f);
    check->SetParticles(effect->GetFrames().back().particles);
    // Moves on the particles just set without restarting, which would discard them.
    check->Simulate(0.15f, false, false, false);
    test::ExpectSameParticles(system->GetParticles(), check->GetParticles());
}

TEST_F(LoopingStageTimeParticlesVariableSpeedTest, SpeedFollowsWhereAClockLiesInAWindow)
{
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<ScaleParticleSpeedOverStageTime>();
    scaler->particles = effect;
    scaler->stageTime = {10.0f, 20.0f};
    scaler->speed = {1.0f, 3.0f};
    struct Case
    {
        float time;
        float speed;
    };
    // Clamped outside the window.
    const Case cases[] = {{5.0f, 1.0f},  {10.0f, 1.0f}, {15.0f, 2.0f},
                          {20.0f, 3.0f}, {40.0f, 3.0f}, {12.5f, 1.5f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        StageTimeManager::SetTime(TimeType::StageTime, c.time);
        // Called directly, so no frame has to pass. At 12.5 the clock is a quarter into the
        // window: 1 + 0.25 * 2 = 1.5.
        scaler->Update();
        EXPECT_FLOAT_EQ(effect->particleSystemSpeed, c.speed);
    }
}

}  // namespace
}  // namespace holms
