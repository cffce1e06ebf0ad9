/*
 * Checks a particle effect that can be shown at any stage time, forwards or backwards. The effect
 * builds snapshots of its system once, at the first fixed step, and afterwards shows a time by
 * loading the snapshot for it and advancing that by the remainder. Tests therefore change settings
 * first, call Build and then move the clock with StepAt. A warm-up set of snapshots covers the
 * first loop after a late creation, and collisions are recorded once and replayed from memory.
 */
#include "app/GameTypes.h"
#include "stagetime/particles/LoopingStageTimeParticles.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/particles/LoopingParticlesSyncTimeHack.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::test::LogCapture;

// SetUp takes no step, so a test can still change lifetime, creation time or sub-emitters before
// the snapshots are built from them.
class LoopingStageTimeParticlesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        system = test::MakeParticleSystem("Fountain");
        system->emission.bursts.clear();
        effect = system->GetGameObject()->AddComponent<LoopingStageTimeParticles>();
        effect->particleSys = system;
        // This is the clock that StepAt sets; on another one the effect would not follow the
        // tests.
        effect->timeScale = TimeType::StageTime;
    }

    /// Frames until the build at the first fixed step has happened.
    void Build()
    {
        for (int i = 0; i < 5 && !effect->HasFrames(); ++i)
            Step();
        // True means that the build has run, not that there are snapshots: a loop of 0 frames
        // passes here too.
        ASSERT_TRUE(effect->HasFrames());
    }

    /// A system like the effect's that only moves particles written into it.
    static engine::ParticleSystem* MakeCheck()
    {
        engine::ParticleSystem* check = test::MakeParticleSystem("Check");
        // With emission off, the particles put in later only move and age, so the result can be
        // compared with the effect.
        check->emission.enabled = false;
        check->Simulate(0.0f);
        return check;
    }

    // The clock is set before the frame runs, because the effect reads it during that frame.
    void StepAt(float stageTime)
    {
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    engine::ParticleSystem* system = nullptr;
    LoopingStageTimeParticles* effect = nullptr;
};

// With 6 emissions 0.25 s apart a cycle lasts 1.5 s. A lifetime of 2 s needs 2 / 1.5 cycles,
// rounded up to 2, which gives 12 frames. Whole cycles let the end of the loop join its beginning.
TEST_F(LoopingStageTimeParticlesTest, TheLoopCoversALifetimeInWholePrototypeCycles)
{
    struct Case
    {
        const char* what;
        float lifetime;
        int emissionLoops;
        float secondsBetweenEmissions;
        int frames;
    };
    const Case cases[] = {
        {"defaults, lifetime 2", 2.0f, 6, 0.25f, 12},
        {"exactly one cycle", 1.5f, 6, 0.25f, 6},
        {"a short lifetime still makes one cycle", 0.1f, 4, 0.5f, 4},
        {"no lifetime gives no loop", 0.0f, 6, 0.25f, 0},
        {"no prototypes give no loop", 2.0f, 0, 0.25f, 0},
        {"no step length gives no loop", 2.0f, 6, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        system->main.startLifetime = engine::MinMaxCurve::FromConstant(c.lifetime);
        effect->emissionLoops = c.emissionLoops;
        effect->secondsBetweenEmissions = c.secondsBetweenEmissions;
        EXPECT_EQ(effect->CalculateTotalFrameCount(), c.frames);
    }

    // A lifetime by curve is as long as its longest key.
    system->main.startLifetime.mode = engine::ParticleSystemCurveMode::Curve;
    system->main.startLifetime.curve = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 3.5f}});
    effect->emissionLoops = 6;
    effect->secondsBetweenEmissions = 0.25f;
    // The longest key is 3.5 s, and 3.5 / 1.5 rounds up to 3 cycles: 18 frames of 0.25 s, or 4.5
    // s.
    EXPECT_EQ(effect->CalculateTotalFrameCount(), 18);
    EXPECT_FLOAT_EQ(effect->GetFullLoopDuration(), 4.5f);
}

TEST_F(LoopingStageTimeParticlesTest, BuildsAtTheFirstFixedStepWithTheSystemSilenced)
{
    StepAt(0.0f);
    EXPECT_FALSE(system->emission.enabled);
    Build();
    EXPECT_EQ(effect->GetTotalFrames(), 12);
    EXPECT_EQ(effect->GetFrames().size(), 12u);
    EXPECT_EQ(effect->GetStartUpFrames().size(), 12u);
    // The warm-up is as long as the loop, 12 * 0.25 s.
    EXPECT_FLOAT_EQ(effect->GetStartupTime(), 3.0f);
    // Each snapshot adds one prototype emission of 10 to what is still alive.
    EXPECT_GE(effect->GetFrames()[0].particles.size(), 10u);
    EXPECT_TRUE(system->IsPaused());
}

TEST_F(LoopingStageTimeParticlesTest, ScrubbingEitherWayShowsTheSameParticlesAtTheSameTime)
{
    Build();
    // The loop is 3 s: a time and the same time one loop later show the same snapshot.
    const float times[] = {3.1f, 0.3f, 0.26f, 0.30f, 1.9f, 5.7f, 2.2f, 0.01f};
    std::vector<std::vector<engine::Particle>> firstVisit;
    for (float t : times)
    {
        StepAt(t);
        firstVisit.push_back(system->GetParticles());
    }
    // Again, in reverse order and one loop later: the same particles wherever the scrub came from.
    for (int i = static_cast<int>(std::size(times)) - 1; i >= 0; --i)
    {
        SCOPED_TRACE(times[i]);
        StepAt(times[i] + 3.0f);
        test::ExpectSameParticles(system->GetParticles(), firstVisit[static_cast<size_t>(i)]);
    }

    // Time 3.1 is snapshot 0 advanced by 0.1 s.
    StepAt(3.1f);
    engine::ParticleSystem* check = MakeCheck();
    check->SetParticles(effect->GetFrames()[0].particles);
    check->Simulate(0.1f, false, false, false);
    test::ExpectSameParticles(system->GetParticles(), check->GetParticles());
}

// A tick carries on from the particles now shown, which is only right if the time moves forward
// and the same snapshot still applies. Steps are 0.25 long, so 0.26 and 0.30 are both in step 1,
// while 0.24 is in step 0.
TEST_F(LoopingStageTimeParticlesTest, OnlyAForwardStepInsideOneEmissionStepTicks)
{
    struct Case
    {
        float time;
        float previous;
        bool tick;
    };
    const Case cases[] = {
        {0.30f, 0.26f, true},   // forwards inside step 1
        {0.26f, 0.30f, false},  // backwards inside step 1
        {0.26f, 0.24f, false},  // forwards across a boundary
        {0.30f, 0.30f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(effect->IsSameFrameSteppingForwards(c.time, c.previous), c.tick);
    }
}

TEST_F(LoopingStageTimeParticlesTest, ALateEffectShowsNothingBeforeItsCreationThenWarmsUpThenLoops)
{
    effect->creationTime = 10.0f;
    StepAt(0.0f);
    Build();
    StepAt(9.5f);
    EXPECT_EQ(system->GetParticleCount(), 0);

    // During the warm-up: warm-up snapshot 2 advanced by 0.1.
    StepAt(10.6f);
    engine::ParticleSystem* check = MakeCheck();
    check->SetParticles(effect->GetStartUpFrames()[2].particles);
    check->Simulate(0.1f, false, false, false);
    test::ExpectSameParticles(system->GetParticles(), check->GetParticles());

    // After the warm-up the loop proper repeats every 3 s.
    StepAt(13.6f);
    const std::vector<engine::Particle> looped = system->GetParticles();
    StepAt(16.6f);
    test::ExpectSameParticles(system->GetParticles(), looped);
    check->SetParticles(effect->GetFrames()[2].particles);
    check->Simulate(0.1f, false, false, false);
    test::ExpectSameParticles(looped, check->GetParticles());
}

TEST_F(LoopingStageTimeParticlesTest, ALoopWithoutFramesShowsNothingAndSaysSo)
{
    // Created before Build, since the warning is written while the snapshots are built.
    LogCapture log;
    system->main.startLifetime = engine::MinMaxCurve::FromConstant(0.0f);
    Build();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Fountain: the settings give a loop without frames, nothing will show"))
        << log.Describe();
    // With no frames there is no index to choose, so each of these times, also the negative one,
    // has to show an empty system.
    for (float t : {0.0f, 1.0f, -1.0f})
    {
        StepAt(t);
        EXPECT_EQ(system->GetParticleCount(), 0);
    }
}

TEST_F(LoopingStageTimeParticlesTest, EnablingAgainRestartsFromNowWhenAsked)
{
    effect->setCreationTimeOnEnable = true;
    StageTimeManager::SetTime(TimeType::StageTime, 4.0f);
    Build();
    // The flag and the clock are set after the component was added, so the time is taken during
    // Build and not on adding.
    EXPECT_FLOAT_EQ(effect->creationTime, 4.0f);
    effect->SetEnabled(false);
    StageTimeManager::SetTime(TimeType::StageTime, 7.5f);
    effect->SetEnabled(true);
    EXPECT_FLOAT_EQ(effect->creationTime, 7.5f);
}

TEST_F(LoopingStageTimeParticlesTest, TheSyncHackMovesTheCreationTimeOnceOntoALoopBoundary)
{
    auto* hack = engine::GameObject::Create("Sync")->AddComponent<LoopingParticlesSyncTimeHack>();
    hack->particleSystem = effect;
    effect->creationTime = 1.0f;
    StepAt(7.0f);
    EXPECT_FLOAT_EQ(effect->creationTime, 1.0f);

    hack->syncStageTime = true;
    StepAt(7.0f);
    EXPECT_FLOAT_EQ(effect->creationTime, 1.0f);  // 7 modulo the loop of 3
    // The sync gives 1, the value creationTime already had, so these two flags are what shows that
    // it ran.
    EXPECT_TRUE(hack->hasSynced);
    EXPECT_FALSE(hack->syncStageTime);

    // A second sync would give 8 modulo 3 = 2. hasSynced is still set, so the request changes
    // nothing.
    hack->syncStageTime = true;
    StepAt(8.0f);
    EXPECT_FLOAT_EQ(effect->creationTime, 1.0f);
}

// Adds a floor and a splash sub-emitter to the effect, so that its particles cause collisions to
// record.
class LoopingStageTimeParticlesCollisionTest : public LoopingStageTimeParticlesTest
{
protected:
    void SetUp() override
    {
        LoopingStageTimeParticlesTest::SetUp();
        // Particles fall from the origin onto a floor half a unit down.
        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->GetTransform()->SetPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
        // The box is 1 high around y = -1, so its top is at -0.5. At speed 4 a particle gets there
        // in about 0.125 s, half an emission step.
        floor->size = engine::Vector3(20.0f, 1.0f, 20.0f);
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->GetTransform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        system->main.startSpeed = 4.0f;
        system->shape.radius = 0.5f;
        system->collision.enabled = true;
        splash = test::MakeParticleSystem("Splash", 2, system->GetTransform());
        splash->main.duration = 0.4f;
        // Has to be in place before Build, which takes over the collision sub-emitter and makes a
        // memory for it.
        system->subEmitters.enabled = true;
        system->subEmitters.subEmitters = {{splash, engine::ParticleSystemSubEmitterType::Collision}};
    }

    engine::ParticleSystem* splash = nullptr;
};

TEST_F(LoopingStageTimeParticlesCollisionTest, HitsOfTheFirstPassAreReplayedAsSplashesFromMemory)
{
    Build();
    ASSERT_EQ(effect->GetCollisionMemories().size(), 1u);
    // The system's own sub-emitters are off from now on, so the splashes come from the memory's
    // pool alone, while the messages supply the hits to record.
    EXPECT_FALSE(system->subEmitters.enabled);
    EXPECT_TRUE(system->collision.sendCollisionMessages);

    // Play the first pass of the loop frame by frame.
    float t = 0.0f;
    // Small steps let the particles really travel to the floor, so that their hits are recorded on
    // the way.
    for (; t < 3.0f; t += 1.0f / 60.0f)
        StepAt(t);
    const ParticleCollisionMemory& memory = effect->GetCollisionMemories()[0];
    ASSERT_FALSE(memory.GetListHistory().empty());

    // Any loop time shows the same splashes, at the same places, scrubbed to from anywhere.
    const float probe = memory.GetListHistory()[0].timestamp + 0.1f;
    StepAt(probe);
    std::vector<engine::Vector3> shownAt;
    for (int i = 0; i < memory.GetPoolSize(); ++i)
    {
        if (memory.GetPoolSystem(i)->GetGameObject()->GetActiveSelf())
            shownAt.push_back(memory.GetPoolSystem(i)->GetTransform()->GetPosition());
    }
    ASSERT_FALSE(shownAt.empty());
    // The detour to another time makes the pool change before the same loop time is shown again
    // one loop later.
    StepAt(probe + 1.3f);
    StepAt(probe + 3.0f);
    // The index runs over the splashes that were showing, so this counts on the active systems
    // being at the front of the pool. The places come from memory, which allows an exact
    // comparison.
    for (size_t i = 0; i < shownAt.size(); ++i)
        EXPECT_EQ(memory.GetPoolSystem(static_cast<int>(i))->GetTransform()->GetPosition(), shownAt[i]);

    // Once the particle time runs beyond two loops, recording stops for good.
    for (float late = 6.1f; late < 6.6f; late += 1.0f / 60.0f)
        StepAt(late);
    EXPECT_FALSE(system->collision.sendCollisionMessages);
    const size_t recorded = memory.GetListHistory().size();
    // Going back to the first second must not start the recording again, or the same hits would be
    // stored twice.
    for (float again = 0.0f; again < 1.0f; again += 1.0f / 60.0f)
        StepAt(again);
    EXPECT_EQ(memory.GetListHistory().size(), recorded);
}

}  // namespace
}  // namespace holms
