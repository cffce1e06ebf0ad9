/*
 * Exercises a memory of collision hits that replays them as splashes for a given loop time.
 * `Initialise` comes first and turns the sub-emitter into a pool of inactive copies. Hits are then
 * added with a time stamp, and `ShowAllSplashes` activates one pool system for each hit still
 * running at the time asked for. The tests judge the outcome mostly by counting active pool
 * objects, and the half-second splash duration set in the fixture decides which hits are running.
 */
#include "app/GameTypes.h"
#include "stagetime/particles/ParticleCollisionMemory.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Vector3;
using engine::test::LogCapture;

class ParticleCollisionMemoryTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        effect = test::MakeParticleSystem("Rain");
        // Made a child of the effect, since the pool container is expected under the sub-emitter's
        // parent.
        splash = test::MakeParticleSystem("Splash", 3, effect->GetTransform());
        // Every hit therefore runs for 0.5 s from its stamp; the times in the tests are chosen
        // around this value.
        splash->main.duration = 0.5f;
    }

    static engine::ParticleCollisionEvent HitAt(const Vector3& point)
    {
        // Only the point is filled in, as position and time stamp are what the tests vary.
        engine::ParticleCollisionEvent hit;
        hit.intersection = point;
        return hit;
    }

    /// How many pool systems are showing.
    int Showing(const ParticleCollisionMemory& memory) const
    {
        int count = 0;
        for (int i = 0; i < memory.GetPoolSize(); ++i)
            count += memory.GetPoolSystem(i)->GetGameObject()->GetActiveSelf() ? 1 : 0;
        return count;
    }

    engine::ParticleSystem* effect = nullptr;
    engine::ParticleSystem* splash = nullptr;
};

TEST_F(ParticleCollisionMemoryTest, InitialiseMakesAnInactivePoolBesideTheSubEmitterAndFixesItsSeed)
{
    // Has to exist before `Initialise`, which logs the warning.
    LogCapture log;
    // An automatic seed would give a different splash on each replay, so set-up has to turn it off
    // on the original and the copies alike.
    splash->main.useAutoRandomSeed = true;
    ParticleCollisionMemory memory(3);
    memory.Initialise(splash, 10.0f, false);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Splash is using AutoRandom - BAD (I fixed it now though)"))
        << log.Describe();
    EXPECT_FALSE(splash->main.useAutoRandomSeed);
    EXPECT_FALSE(splash->GetGameObject()->GetActiveSelf());
    EXPECT_FLOAT_EQ(memory.GetSubEmitterDuration(), 0.5f);
    EXPECT_EQ(memory.GetBeginTime(), 0.0f);
    ASSERT_TRUE(memory.GetReady());
    ASSERT_EQ(memory.GetPoolSize(), 3);
    engine::GameObject* container = memory.GetContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetName(), "Container");
    EXPECT_EQ(container->GetTransform()->GetParent(), effect->GetTransform());
    for (int i = 0; i < 3; ++i)
    {
        engine::ParticleSystem* copy = memory.GetPoolSystem(i);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, splash);
        EXPECT_EQ(copy->GetTransform()->GetParent(), container->GetTransform());
        EXPECT_FALSE(copy->GetGameObject()->GetActiveSelf());
        EXPECT_FALSE(copy->main.useAutoRandomSeed);
    }
}

TEST_F(ParticleCollisionMemoryTest, ASplashOverTheLoopEndCarriesOnAtItsBeginning)
{
    ParticleCollisionMemory memory(10);
    memory.Initialise(splash, 10.0f, false);
    const Vector3 where(1.0f, 2.0f, 3.0f);
    // The splash runs from 9.8 to 10.3 and so crosses the loop end at 10. It counts as one
    // recorded hit but leaves two history entries, the second one loop earlier at -0.2.
    EXPECT_EQ(memory.AddCollisionEventsToMemory(9.8f, HitAt(where)), 1);
    ASSERT_EQ(memory.GetListHistory().size(), 2u);
    EXPECT_FLOAT_EQ(memory.GetListHistory()[1].timestamp, 9.8f - 10.0f);
    EXPECT_FLOAT_EQ(memory.GetProcessedCollisionsUpTo(), 9.8f);

    memory.ShowAllSplashes(0.1f);
    ASSERT_EQ(Showing(memory), 1);
    engine::ParticleSystem* shown = memory.GetPoolSystem(0);
    // The age comes from the early entry: 0.1 - (-0.2) = 0.3.
    EXPECT_NEAR(shown->GetTime(), 0.3f, 1e-5f);
    EXPECT_EQ(shown->GetTransform()->GetPosition(), where);
    // A copy, so that later calls cannot change what the final comparison is made against.
    const std::vector<engine::Particle> atPointOne = shown->GetParticles();

    // The same loop time shows the same splash, whatever was shown in between, in either direction.
    for (float time : {9.9f, 5.0f, 10.1f, 0.1f})
    {
        SCOPED_TRACE(time);
        memory.ShowAllSplashes(time);
        EXPECT_EQ(Showing(memory), time == 5.0f ? 0 : 1);
    }
    EXPECT_EQ(shown->GetParticles(), atPointOne);
}

TEST_F(ParticleCollisionMemoryTest, AHitNearARunningSplashIsNotRecordedAgain)
{
    ParticleCollisionMemory memory(10);
    memory.Initialise(splash, 10.0f, false);
    struct Case
    {
        float stamp;
        Vector3 where;
        int recorded;
    };
    const Case cases[] = {
        {2.0f, {0.0f, 0.0f, 0.0f}, 1},
        {2.05f, {0.05f, 0.0f, 0.0f}, 0},  // within 0.1 while the first runs
        {2.05f, {0.2f, 0.0f, 0.0f}, 1},   // far enough away
        {3.0f, {0.0f, 0.0f, 0.0f}, 1},    // the first splash has ended
    };
    // The cases share one memory and depend on their order: each hit is judged against those
    // recorded before it. The first splash runs from 2.0 to 2.5, so it blocks a close hit at 2.05
    // but not one at 3.0.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(memory.AddCollisionEventsToMemory(c.stamp, HitAt(c.where)), c.recorded);
    }
    // One entry for each of the three accepted hits; none comes near the loop end at 10, so none
    // is entered twice.
    EXPECT_EQ(memory.GetListHistory().size(), 3u);
}

TEST_F(ParticleCollisionMemoryTest, WithStartUpTimesFromMinusOneLoopShow)
{
    ParticleCollisionMemory memory(10);
    memory.Initialise(splash, 10.0f, true);
    // With start-up the valid times begin one loop length below zero instead of at zero.
    EXPECT_FLOAT_EQ(memory.GetBeginTime(), -10.0f);
    EXPECT_FLOAT_EQ(memory.GetProcessedCollisionsUpTo(), -10.0f);
    memory.AddCollisionEventsToMemory(-4.0f, HitAt({0.0f, 0.0f, 0.0f}));

    // The hit at -4.0 is 0.2 s old here and still running.
    EXPECT_EQ(memory.GetActiveEventsAtTimeStamp(-3.8f).size(), 1u);
    EXPECT_TRUE(memory.GetActiveEventsAtTimeStamp(-10.5f).empty());
    memory.ShowAllSplashes(-3.8f);
    EXPECT_EQ(Showing(memory), 1);
    // Exactly one loop before the time that showed the splash. Times below the begin time are not
    // wrapped back into the loop, so nothing may show.
    memory.ShowAllSplashes(-13.8f);
    EXPECT_EQ(Showing(memory), 0);
}

TEST_F(ParticleCollisionMemoryTest, MoreSplashesThanThePoolHoldsGrowItForTheNextCall)
{
    ParticleCollisionMemory memory(10);
    memory.Initialise(splash, 10.0f, false);
    // The hits lie one unit apart, so none is dropped as too close to a running splash.
    for (int i = 0; i < 11; ++i)
        memory.AddCollisionEventsToMemory(1.0f, HitAt({static_cast<float>(i), 0.0f, 0.0f}));

    // Eleven splashes run but the pool has ten systems. This call shows ten and enlarges the pool
    // to 14; the next call, with all hits still running, can show the eleventh.
    memory.ShowAllSplashes(1.2f);
    EXPECT_EQ(Showing(memory), 10);
    EXPECT_EQ(memory.GetPoolSize(), 14);
    memory.ShowAllSplashes(1.25f);
    EXPECT_EQ(Showing(memory), 11);
}

TEST_F(ParticleCollisionMemoryTest, BadSetUpIsReportedAndShowsNothing)
{
    LogCapture log;
    ParticleCollisionMemory missing(10);
    // Without a sub-emitter the memory never becomes ready, and showing splashes must still be
    // harmless.
    missing.Initialise(nullptr, 10.0f, false);
    EXPECT_FALSE(missing.GetReady());
    missing.ShowAllSplashes(1.0f);

    ParticleCollisionMemory empty(10);
    // A loop length of zero is refused as well; hits added afterwards must not lead to a visible
    // splash.
    empty.Initialise(splash, 0.0f, false);
    empty.AddCollisionEventsToMemory(0.0f, HitAt({0.0f, 0.0f, 0.0f}));
    empty.ShowAllSplashes(0.1f);
    EXPECT_EQ(Showing(empty), 0);
    // One log covers both bad set-ups, so the later calls on them must not add errors of their
    // own.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();
}

}  // namespace
}  // namespace holms
