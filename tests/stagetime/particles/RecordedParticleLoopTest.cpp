/*
 * Checks how a recorded loop turns a stage time into a snapshot plus the time left within its
 * step, when two times count as a forward move within one step, and what a stored snapshot
 * contains. The loops are built by hand: each frame has as many particles as its index, so a
 * returned pointer can be traced back to its frame by size. Steps are 0.25 s long and counted from
 * the loop's start time.
 */
#include "stagetime/particles/RecordedParticleLoop.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class RecordedParticleLoopTest : public EngineTest
{
protected:
    /// A loop of `count` frames, frame i holding i particles so that frames can be told apart.
    static RecordedParticleLoop* MakeLoop(int count, int collisionCount, bool intro)
    {
        auto* loop = engine::Resources::CreateInstance<RecordedParticleLoop>();
        loop->hasNonLoopingIntro = intro;
        loop->secondsBetweenEmissions = 0.25f;
        loop->recordedFrames.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            loop->recordedFrames[static_cast<size_t>(i)].serializableParticles.resize(static_cast<size_t>(i));
        // These frames stay empty, as the tests only ask whether a collision frame was found.
        loop->recordedCollisionFrames.resize(static_cast<size_t>(collisionCount));
        return loop;
    }

    static int FrameIndex(const RecordedParticleEmissionFrame* frame)
    {
        // Frame 0 has no particles, so -1 keeps a missing frame apart from it.
        return frame ? static_cast<int>(frame->serializableParticles.size()) : -1;
    }
};

TEST_F(RecordedParticleLoopTest, FindsTheStepOfATimeAndWrapsPastTheEnd)
{
    struct Case
    {
        const char* what;
        int frames;
        int collisionFrames;
        bool intro;
        float startStageTime;
        float time;
        int frame;
        bool collision;
        float rest;
    };
    // The step is the time since the start divided by 0.25: 0.6 s is step 2 with 0.1 s left. At
    // 2.6 s it is step 10, which gives frame 10 % 10 = 0 without an intro and 5 + (10 - 5) % 5 = 5
    // with one. At 26.1 s it is step 104, so 5 + 99 % 5 = 9. At 1.1 s it is step 4, beyond a
    // collision list of three.
    const Case cases[] = {
        {"inside the recording", 10, 10, false, 0.0f, 0.6f, 2, true, 0.1f},
        {"past the end, without intro: the whole list loops", 10, 10, false, 0.0f, 2.6f, 0, true, 0.1f},
        {"past the end, with intro: only the second half loops", 10, 10, true, 0.0f, 2.6f, 5, true, 0.1f},
        {"far past the end, with intro", 10, 10, true, 0.0f, 26.1f, 9, true, 0.1f},
        {"from the start time on", 10, 10, false, 5.0f, 5.3f, 1, true, 0.05f},
        {"before the start time: nothing", 10, 10, false, 5.0f, 4.9f, -1, false, 0.0f},
        {"a one-frame intro repeats its frame", 1, 1, true, 0.0f, 3.0f, 0, true, 0.0f},
        {"a short collision list gives no collision frame", 10, 3, false, 0.0f, 1.1f, 4, false, 0.1f},
        {"no frames: nothing", 0, 0, false, 0.0f, 1.0f, -1, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordedParticleLoop* loop = MakeLoop(c.frames, c.collisionFrames, c.intro);
        loop->startStageTime = c.startStageTime;
        // Both start as null, so a lookup that finds nothing and leaves them alone is read as no
        // frame.
        const RecordedParticleEmissionFrame* frame = nullptr;
        const RecordedParticleEmissionFrame* collision = nullptr;
        const float rest = loop->GetFrameForStageTime(c.time, frame, collision);
        EXPECT_EQ(FrameIndex(frame), c.frame);
        EXPECT_EQ(collision != nullptr, c.collision);
        // The rest is what remains after many float steps, as at 26.1 s, hence the looser
        // tolerance.
        EXPECT_NEAR(rest, c.rest, 1e-4f);
    }
}

TEST_F(RecordedParticleLoopTest, SteppingForwardsInsideOneStepIsTheOnlySameFrameStep)
{
    RecordedParticleLoop* loop = MakeLoop(10, 10, false);
    loop->startStageTime = 1.0f;
    struct Case
    {
        float next;
        float previous;
        bool same;
    };
    // With the start at 1.0, step 1 covers 1.25 to 1.5. The first pair lies inside it and moves
    // forwards; the second runs backwards, and the third crosses the boundary at 1.25. The fourth
    // lies before the start, where there is no frame, and the fifth crosses the start.
    const Case cases[] = {{1.30f, 1.26f, true},
                          {1.26f, 1.30f, false},
                          {1.26f, 1.24f, false},
                          {0.9f, 0.8f, false},
                          {1.1f, 0.9f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.next);
        EXPECT_EQ(loop->IsSameFrameSteppingForwards(c.next, c.previous), c.same);
    }
}

TEST_F(RecordedParticleLoopTest, AStoredSnapshotGivesBackTheParticlesItWasMadeFrom)
{
    engine::ParticleSystem* system = test::MakeParticleSystem("Recorded");
    system->Simulate(0.7f);
    ASSERT_GT(system->GetParticleCount(), 0);
    // The same list is passed as the second argument, so the snapshot holds the system's own
    // particles followed by that list, twice the number in all.
    const RecordedParticleEmissionFrame frame(system, system->GetParticles());
    ASSERT_EQ(frame.Particles().size(), 2 * system->GetParticles().size());
    for (size_t i = 0; i < system->GetParticles().size(); ++i)
    {
        EXPECT_EQ(frame.Particles()[i], system->GetParticles()[i]);
        EXPECT_EQ(frame.Particles()[i + system->GetParticles().size()], system->GetParticles()[i]);
    }
    // A snapshot of no system is allowed and is simply empty.
    EXPECT_TRUE(RecordedParticleEmissionFrame(nullptr).Particles().empty());
}

}  // namespace
}  // namespace holms
