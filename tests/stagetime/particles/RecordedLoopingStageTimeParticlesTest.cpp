/*
 * Plays back a recorded particle loop at the time of the stage clock and checks that scrubbing in
 * either direction gives the recorded state. The fixture records eight snapshots, then attaches
 * the playback component to a separate system with a collision sub-emitter. `StepAt` moves the
 * clock and runs a frame, while `Expected` works out the same state by hand on a third system: it
 * looks up the snapshot and advances it by the rest of the step.
 */
#include "stagetime/particles/RecordedLoopingStageTimeParticles.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class RecordedLoopingStageTimeParticlesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();

        // Record eight steps of a running system, as the recording tool would.
        engine::ParticleSystem* recorder = test::MakeParticleSystem("Recorder");
        loop = engine::Resources::CreateInstance<RecordedParticleLoop>();
        loop->secondsBetweenEmissions = 0.25f;
        loop->startStageTime = 1.0f;
        loop->hasNonLoopingIntro = true;
        loop->loopDuration = 1.0f;
        // Two loops of 1 s make 2 s of recording, which is eight steps of 0.25 s. With the intro
        // flag set, only the second half repeats.
        loop->emissionLoops = 2;
        recorder->Simulate(0.0f);
        for (int i = 0; i < 8; ++i)
        {
            // Continues without a restart, so snapshot i holds the state after (i + 1) * 0.25 s.
            recorder->Simulate(0.25f, true, false, false);
            loop->recordedFrames.emplace_back(recorder);
            // Taken from the same recorder, so the collision snapshots have particles that the
            // splash system can be checked for.
            loop->recordedCollisionFrames.emplace_back(recorder);
        }

        system = test::MakeParticleSystem("Shown");
        splash = test::MakeParticleSystem("Splash", 4, system->GetTransform());
        // This entry is how the playback component finds its collision system.
        system->subEmitters.subEmitters = {{splash, engine::ParticleSystemSubEmitterType::Collision}};
        check = test::MakeParticleSystem("Check");
        // With emission off, advancing this system only moves the particles put into it and adds
        // none.
        check->emission.enabled = false;
        effect = system->GetGameObject()->AddComponent<RecordedLoopingStageTimeParticles>();
        effect->particleSys = system;
        effect->recordedLoop = loop;
    }

    void StepAt(float stageTime)
    {
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    /// The recorded snapshot for `time` moved on by the rest of its step.
    std::vector<engine::Particle> Expected(float time)
    {
        const RecordedParticleEmissionFrame* frame = nullptr;
        const RecordedParticleEmissionFrame* collision = nullptr;
        const float rest = loop->GetFrameForStageTime(time, frame, collision);
        // Clears what the previous call left, so a time without a snapshot yields an empty list.
        check->Simulate(0.0f);
        if (frame)
            check->SetParticles(frame->Particles());
        check->Simulate(rest, true, false, false);
        return check->GetParticles();
    }

    RecordedParticleLoop* loop = nullptr;
    engine::ParticleSystem* system = nullptr;
    engine::ParticleSystem* splash = nullptr;
    engine::ParticleSystem* check = nullptr;
    RecordedLoopingStageTimeParticles* effect = nullptr;
};

TEST_F(RecordedLoopingStageTimeParticlesTest, StartSilencesTheSystemAndTakesTheRecordingsSettings)
{
    // A value that differs from the recording's 0.25, to show that the first frame overwrites it.
    effect->secondsBetweenEmissions = 9.0f;
    StepAt(0.0f);
    // Playback sets the particles itself, so the system must neither run on its own nor emit or
    // collide.
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FALSE(system->emission.enabled);
    EXPECT_FALSE(system->collision.enabled);
    EXPECT_FALSE(splash->emission.enabled);
    EXPECT_EQ(effect->collisionSystem(), splash);
    EXPECT_FLOAT_EQ(effect->secondsBetweenEmissions, 0.25f);
    EXPECT_FLOAT_EQ(effect->startStageTime, 1.0f);
    EXPECT_TRUE(effect->hasNonLoopingIntro);
    EXPECT_EQ(effect->CalculateTotalFrameCount(), 8);
}

TEST_F(RecordedLoopingStageTimeParticlesTest, ScrubbingEitherWayShowsTheRecordingAtTheClock)
{
    // Forwards inside a step, across steps, past the end into the looping half, backwards and back
    // before the recording's start.
    const float times[] = {1.05f, 1.1f, 1.2f, 1.6f, 3.3f, 4.45f, 2.7f, 1.3f, 1.26f, 0.5f, 1.8f};
    // At 4.45 the recording has run 3.45 s: step 13 with 0.2 s left over. Steps from 8 on repeat
    // snapshots 4 to 7, so this is 4 + (13 - 4) % 4 = snapshot 5.
    for (float t : times)
    {
        SCOPED_TRACE(t);
        StepAt(t);
        test::ExpectSameParticles(system->GetParticles(), Expected(t));
        if (t < 1.0f)
        {
            // Checked separately from the comparison above, which would also pass if both sides
            // wrongly held the same particles.
            EXPECT_EQ(system->GetParticleCount(), 0);
        }
        // The stored time must follow the clock even when it moves backwards or lies before the
        // start, since the next step is judged against it.
        EXPECT_FLOAT_EQ(effect->GetPreviousTime(), t);
    }

    // The collision sub-emitter shows its own recorded snapshot.
    StepAt(2.0f);
    const RecordedParticleEmissionFrame* frame = nullptr;
    const RecordedParticleEmissionFrame* collision = nullptr;
    loop->GetFrameForStageTime(2.0f, frame, collision);
    ASSERT_NE(collision, nullptr);
    EXPECT_EQ(splash->GetParticleCount(), static_cast<int>(collision->Particles().size()));
}

TEST_F(RecordedLoopingStageTimeParticlesTest, WithoutARecordingNothingChanges)
{
    effect->recordedLoop = {};
    // Gives the system some particles first, so that clearing or replacing them would be noticed.
    system->Simulate(0.5f);
    const std::vector<engine::Particle> before = system->GetParticles();
    StepAt(2.0f);
    EXPECT_EQ(system->GetParticles(), before);
}

}  // namespace
}  // namespace holms
