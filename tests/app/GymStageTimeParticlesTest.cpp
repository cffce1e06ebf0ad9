// The stage-time particles' gym (`holms run --scene Gym_StageTimeParticles`): particle loops built once
// and shown at their clock's moment, emitters switched and advanced by the clock, a recorded drip, a
// smoke puff played by its flag, and a body hopping along a recording.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/particles/LoopingStageTimeParticles.h"
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

engine::ParticleSystem* SystemOf(const char* name)
{
    return engine::GameObject::Find(name)->GetComponent<engine::ParticleSystem>();
}

std::vector<Vector3> PlacesOf(const char* name)
{
    std::vector<Vector3> places;
    for (const engine::Particle& particle : SystemOf(name)->GetParticles())
        places.push_back(particle.position);
    return places;
}

// The recorded hop: 0.5 s a pose from stage time 1, along x and up to 1.5 m and down again by 3 s.
Vector3 HopAt(float stageTime)
{
    const float e = std::clamp(stageTime - 1.0f, 0.0f, 2.0f);
    const float heights[] = {0.0f, 1.0f, 1.5f, 1.0f, 0.0f};
    const int i = std::min(static_cast<int>(std::floor(e / 0.5f)), 3);
    const float u = (e - 0.5f * static_cast<float>(i)) / 0.5f;
    return Vector3(e, heights[i] + (heights[i + 1] - heights[i]) * u, 0.0f);
}

TEST(GymStageTimeParticles, TheShippedRunHopsTheRecordedBodyByTheClock)
{
    const test::GymRun run = test::PlayGym("Gym_StageTimeParticles");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 901u);
    for (const test::TracedFrame& frame : run.frames)
    {
        const Vector3 at = frame.At("Hopper");
        const Vector3 expected = HopAt(frame.stageTime);
        EXPECT_NEAR(at.x, expected.x, 2e-3f) << "stage time " << frame.stageTime;
        EXPECT_NEAR(at.y, expected.y, 2e-3f) << "stage time " << frame.stageTime;
        if (HasFailure())
            return;
    }
}

class GymStageTimeParticlesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_StageTimeParticles");
        // The loops are built in the first fixed step after they start.
        Step(3, kDt);
    }
};

// A loop shows the same particles at the same moment whichever way the clock came, and again a whole
// loop later; one created at 4 s shows none before then.
TEST_F(GymStageTimeParticlesInPlay, LoopsShowTheParticlesOfTheirMomentAndRepeat)
{
    auto* loop = engine::GameObject::Find("Loop")->GetComponent<LoopingStageTimeParticles>();
    ASSERT_TRUE(loop->HasFrames());
    const float length = loop->GetFullLoopDuration();
    ASSERT_GT(length, 0.0f);
    // A jump lands within a few millionths of a second of its time.
    const auto expectSame = [](const std::vector<Vector3>& places, const std::vector<Vector3>& expected)
    {
        ASSERT_EQ(places.size(), expected.size());
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_LT(engine::Distance(places[i], expected[i]), 1e-4f) << i;
    };
    JumpTo(3.3f);
    const std::vector<Vector3> at = PlacesOf("Loop");
    ASSERT_FALSE(at.empty());
    JumpTo(7.0f);
    EXPECT_NE(PlacesOf("Loop"), at);
    JumpTo(3.3f);
    expectSame(PlacesOf("Loop"), at);
    JumpTo(3.3f + length);
    expectSame(PlacesOf("Loop"), at);

    JumpTo(3.9f);
    EXPECT_EQ(SystemOf("LateLoop")->GetParticleCount(), 0);
    JumpTo(4.6f);
    EXPECT_GT(SystemOf("LateLoop")->GetParticleCount(), 0);
}

// The sync hack moved its loop's start onto a loop boundary of the clock in its first frame.
TEST_F(GymStageTimeParticlesInPlay, TheSyncedLoopStartsOnALoopBoundary)
{
    auto* synced = engine::GameObject::Find("SyncedLoop")->GetComponent<LoopingStageTimeParticles>();
    EXPECT_LT(synced->creationTime, 0.1f) << "moved from 2.3 s to the boundary before the first frame's time";
    EXPECT_GE(synced->creationTime, 0.0f);
}

// The variable-speed loop's time runs at the speed its scaler takes from the clock: 1 at 0 s to 3 at 10 s.
TEST_F(GymStageTimeParticlesInPlay, TheVariableSpeedLoopRunsAtTheSpeedOfTheClocksMoment)
{
    auto* variable =
        engine::GameObject::Find("VariableLoop")->GetComponent<LoopingStageTimeParticlesVariableSpeed>();
    const float before = variable->GetTimeAlive();
    const float from = Now();
    JumpTo(5.0f);
    EXPECT_FLOAT_EQ(variable->particleSystemSpeed, 2.0f);
    EXPECT_NEAR(variable->GetTimeAlive() - before, 2.0f * (5.0f - from), 1e-3f) << "at double speed";
    EXPECT_GT(SystemOf("VariableLoop")->GetParticleCount(), 0);
}

// The sparks advance only by how far the clock moved (either way, a frame's worth at most), the torches
// emit within their windows, and the smoke, asked to play, plays once.
TEST_F(GymStageTimeParticlesInPlay, EmittersFollowTheClockAndTheirFlags)
{
    speed->speed = 0.0f;
    Step(1, kDt);
    const int sparks = SystemOf("Sparks")->GetParticleCount();
    Step(30, kDt);
    EXPECT_EQ(SystemOf("Sparks")->GetParticleCount(), sparks) << "the clock stood";
    speed->speed = -1.0f;
    Step(30, kDt);
    EXPECT_GT(SystemOf("Sparks")->GetParticleCount(), sparks) << "the clock ran back";

    JumpTo(3.0f);
    EXPECT_TRUE(SystemOf("TorchA")->emission.enabled);
    EXPECT_FALSE(SystemOf("TorchB")->emission.enabled);
    JumpTo(7.0f);
    EXPECT_FALSE(SystemOf("TorchA")->emission.enabled);
    EXPECT_TRUE(SystemOf("TorchB")->emission.enabled);

    engine::ParticleSystem* smoke = SystemOf("Smoke");
    EXPECT_FALSE(smoke->main.playOnAwake);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_GT(smoke->GetParticleCount(), 0);
}

// The recorded drip shows the snapshot of its step, carried on by the rest of the step: one drop 0.25 s
// into the first step, four in the last, and the loop round again after 3 s.
TEST_F(GymStageTimeParticlesInPlay, TheRecordedDripShowsItsRecordingAtTheClocksMoment)
{
    struct Moment
    {
        float time;
        size_t drops;
        float lowest;
    };
    for (const Moment& moment : {Moment{0.5f, 0, 0.0f}, Moment{1.25f, 1, -0.25f}, Moment{2.75f, 4, -1.75f},
                                 Moment{6.25f, 3, -1.25f}, Moment{1.25f, 1, -0.25f}})
    {
        SCOPED_TRACE(moment.time);
        JumpTo(moment.time);
        const std::vector<Vector3> drops = PlacesOf("Drip");
        ASSERT_EQ(drops.size(), moment.drops);
        if (drops.empty())
            continue;
        const float lowest =
            std::min_element(drops.begin(), drops.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
        EXPECT_NEAR(lowest, moment.lowest, 1e-4f);
    }
}

}  // namespace
}  // namespace holms
