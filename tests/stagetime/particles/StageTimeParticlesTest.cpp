/*
 * Checks a one-off particle effect whose state depends only on how far the clock is past its
 * creation time. The fixture gives it a window from 2.0 to 3.5, and a reference system simulated
 * straight to the same age supplies the expected particles. Tests that look at particles set the
 * clock and then run a frame, while `IsPlaying` is read right after the clock is set.
 */
#include "stagetime/particles/StageTimeParticles.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class StageTimeParticlesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        shown = test::MakeParticleSystem("Burst");
        reference = test::MakeParticleSystem("Reference");
        effect = shown->GetGameObject()->AddComponent<StageTimeParticles>();
        effect->particleSys = shown;
        effect->creationTime = 2.0f;
        effect->duration = 1.5f;
    }

    void StepAt(float stageTime)
    {
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    engine::ParticleSystem* shown = nullptr;
    engine::ParticleSystem* reference = nullptr;
    StageTimeParticles* effect = nullptr;
};

TEST_F(StageTimeParticlesTest, ScrubbingEitherWayShowsTheEffectAtItsAge)
{
    // Forwards through the window, past its end, back through it and before its start.
    const float times[] = {0.0f, 2.0f, 2.4f, 3.1f, 3.5f, 4.0f, 3.3f, 2.7f, 2.4f, 1.9f, 2.25f};
    for (float t : times)
    {
        SCOPED_TRACE(t);
        StepAt(t);
        // The age is the clock minus the creation time, so 2.4 means 0.4 s into the effect,
        // whether reached from 2.0 or back from 2.7.
        const float age = t - 2.0f;
        // The start belongs to the window and the end does not: at 3.5 the age is 1.5 and nothing
        // may be shown.
        if (age >= 0.0f && age < 1.5f)
        {
            reference->Simulate(age, true, true, true);
            EXPECT_EQ(shown->GetParticles(), reference->GetParticles());
            EXPECT_NEAR(shown->GetTime(), age, 1e-5f);
            // Guards against both systems being equal only because both are empty. The very start
            // is left out, as there may be no particles yet.
            if (age > 0.1f)
            {
                EXPECT_GT(shown->GetParticleCount(), 0);
            }
        }
        else
        {
            EXPECT_EQ(shown->GetParticleCount(), 0);
        }
    }
}

TEST_F(StageTimeParticlesTest, IsPlayingOnlyStrictlyInsideTheWindow)
{
    struct Case
    {
        float time;
        bool playing;
    };
    // Unlike the particles, which are compared from age 0 on, playing excludes both ends: 2.0 and
    // 3.5 give false.
    const Case cases[] = {{1.0f, false}, {2.0f, false}, {2.1f, true},
                          {3.4f, true},  {3.5f, false}, {9.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        StageTimeManager::SetTime(TimeType::StageTime, c.time);
        EXPECT_EQ(effect->IsPlaying(), c.playing);
    }
    EXPECT_FLOAT_EQ(effect->endTime(), 3.5f);
}

TEST_F(StageTimeParticlesTest, FollowsItsOwnClockAndStartsPaused)
{
    // Set playing beforehand, so the pause seen after the first frame must come from the effect.
    shown->Play();
    effect->timeType = TimeType::AltTime_Glitch;
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 2.5f);
    // Stage time 0 lies before the window, so particles can only appear if the effect reads its
    // own clock: 2.5 - 2.0 gives an age of 0.5.
    StepAt(0.0f);
    EXPECT_TRUE(shown->IsPaused());
    reference->Simulate(0.5f, true, true, true);
    EXPECT_EQ(shown->GetParticles(), reference->GetParticles());

    // As a start-time configurable component its start is the creation time.
    IConfigurableStartTime& configurable = *effect;
    // Goes through the interface, as a caller would that knows only about start times, and has to
    // change `creationTime` itself.
    configurable.SetStartTime(5.0f);
    EXPECT_FLOAT_EQ(effect->creationTime, 5.0f);
    EXPECT_EQ(configurable.GetTimeScale(), TimeType::AltTime_Glitch);
}

}  // namespace
}  // namespace holms
