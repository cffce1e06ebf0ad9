/*
 * Drives particle systems by hand through Simulate and Emit and checks the particles that result.
 * Simulate takes the time, whether children follow, whether to restart first, and whether to cut
 * the time into fixed steps. A typical test restarts with zero time, emits, and then simulates
 * without a restart, since restarting would drop what was emitted. Fixed seeds and constant
 * lifetimes make counts and whole particle lists predictable. The collision test adds a floor, a
 * recorder and a second system to follow one hit through all its effects.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/IParticleCollisionHandler.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
class ParticleSystemTest : public EngineTest
{
protected:
    /// A paused system with a fixed seed that emits a burst of `burst` particles at its start.
    static ParticleSystem* MakeSystem(const char* name = "Sparks", int burst = 8, uint32_t seed = 7)
    {
        // The burst is the only source of particles unless a test sets a rate, and randomSeed
        // counts because automatic seeding is off. The fixed lifetime of 2 seconds underlies the
        // expected counts and remaining lifetimes below.
        auto* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.useAutoRandomSeed = false;
        system->main.randomSeed = seed;
        system->main.startLifetime = MinMaxCurve::FromConstant(2.0f);
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, burst, burst}};
        return system;
    }
};

/// Records the objects its system reports hits on, with the events valid during the call.
class HitRecorder : public Behaviour, public IParticleCollisionHandler
{
public:
    // Has to sit on the same object as the particle system, because it asks its own object for the
    // system that holds the events.
    void OnParticleCollision(GameObject* other) override
    {
        hitObjects.push_back(other);
        GetGameObject()->GetComponent<ParticleSystem>()->GetCollisionEvents(other, events);
    }

    // Grows with every reported hit until a test clears it.
    std::vector<GameObject*> hitObjects;
    std::vector<ParticleCollisionEvent> events;
};

TEST_F(ParticleSystemTest, SameSeedAndStepsGiveTheSameParticles)
{
    ParticleSystem* a = MakeSystem("A");
    ParticleSystem* b = MakeSystem("B");
    a->main.gravityModifier = b->main.gravityModifier = 1.0f;
    a->emission.rateOverTime = b->emission.rateOverTime = 30.0f;

    a->Simulate(1.234f, true, true, true);
    // B first shows something else, then is restarted: its history must not matter.
    b->Simulate(0.5f, true, true, false);
    // The third argument restarts the system, which takes it back to its seed and its start.
    b->Simulate(1.234f, true, true, true);
    // More than the burst of 8 must be alive, so the comparison also covers particles emitted by
    // rate and cannot pass on two empty lists.
    ASSERT_GT(a->GetParticleCount(), 8);
    EXPECT_EQ(a->GetParticles(), b->GetParticles());

    // Nothing but the seed changes, so a difference in the particles must come from it.
    b->main.randomSeed = 8;
    b->Simulate(1.234f, true, true, true);
    EXPECT_NE(a->GetParticles(), b->GetParticles());

    // Simulate leaves the system paused.
    EXPECT_TRUE(a->IsPaused());
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(ParticleSystemTest, AutoRandomSeedDrawsAFreshSeedFromTheSharedGenerator)
{
    ParticleSystem* system = MakeSystem();
    system->main.useAutoRandomSeed = true;
    Random::InitState(3);
    system->Simulate(0.1f);
    // Kept as a copy, because the next Simulate changes the system's own list.
    const std::vector<Particle> first = system->GetParticles();
    // Restarting draws again from the shared generator, which has moved on, so the particles
    // differ.
    system->Simulate(0.1f);
    EXPECT_NE(first, system->GetParticles());

    // The shared generator decides: the same shared state gives the same particles again.
    Random::InitState(3);
    system->Simulate(0.1f);
    EXPECT_EQ(first, system->GetParticles());
}

TEST_F(ParticleSystemTest, FixedStepsCutTheTimeIntoEngineStepsPlusARest)
{
    // With this step 0.05 is cut into 0.02 + 0.02 and a rest of about 0.01, which the second
    // system is taken through by hand.
    Time::SetFixedDeltaTime(0.02f);
    ParticleSystem* whole = MakeSystem("Whole");
    ParticleSystem* byHand = MakeSystem("ByHand");
    whole->main.gravityModifier = byHand->main.gravityModifier = 1.0f;

    whole->Simulate(0.05f, true, true, true);
    // Only the first call restarts; the later two continue from it. The last argument is false so
    // that each call is one step of the given length.
    byHand->Simulate(0.02f, true, true, false);
    byHand->Simulate(0.02f, true, false, false);
    // The rest is written as a subtraction because it need not round to the same float as 0.01f,
    // and the particles are compared for equality.
    byHand->Simulate(0.05f - 0.04f, true, false, false);
    EXPECT_EQ(whole->GetParticles(), byHand->GetParticles());
    EXPECT_FLOAT_EQ(whole->GetTime(), byHand->GetTime());
}

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsAndParticlesDieAtTheirLifetime)
{
    struct Case
    {
        const char* what;
        float rate;
        int burst;
        bool looping;
        float duration;
        float simulate;
        int expected;
    };
    // Particles live 2 seconds, so none die in the first four cases. The looping case fires at 0
    // and again at 1 second, 3 + 3 = 6; in the last, 2.1 seconds outlast all four.
    const Case cases[] = {
        {"burst only", 0.0f, 5, true, 5.0f, 0.5f, 5},
        {"rate over one second", 10.0f, 0, true, 5.0f, 1.0f, 10},
        {"looping burst fires each cycle", 0.0f, 3, true, 1.0f, 1.5f, 6},
        {"one-shot burst fires once", 0.0f, 3, false, 1.0f, 1.5f, 3},
        {"burst particles die after their lifetime", 0.0f, 4, false, 5.0f, 2.1f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = MakeSystem("S", c.burst);
        // The rate case has no burst entry at all, so its count comes from the rate alone.
        if (c.burst == 0)
            system->emission.bursts.clear();
        system->emission.rateOverTime = c.rate;
        system->main.looping = c.looping;
        system->main.duration = c.duration;
        system->Simulate(c.simulate, true, true, true);
        EXPECT_EQ(system->GetParticleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, MovesByVelocityAndGravityInItsSimulationSpace)
{
    // With no burst and no shape, the single emitted particle starts at the system's origin and
    // heads along +Z.
    ParticleSystem* system = MakeSystem("S", 0);
    system->shape.enabled = false;
    system->main.startSpeed = 2.0f;
    system->main.gravityModifier = 1.0f;
    system->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));

    system->Simulate(0.0f);
    system->Emit(1);
    // Must not restart, or the particle just emitted would be gone.
    system->Simulate(0.5f, true, false, false);
    ASSERT_EQ(system->GetParticleCount(), 1);
    const Particle& p = system->GetParticles()[0];
    // Local space: along +Z from the system's origin, falling.
    EXPECT_FLOAT_EQ(p.velocity.y, ParticleSystem::kGravity * 0.5f);
    // Speed 2 for 0.5 seconds gives 1 along Z. The system stands at x = 10, yet the particle's x
    // stays 0 because positions are relative to the system.
    EXPECT_FLOAT_EQ(p.position.z, 1.0f);
    EXPECT_FLOAT_EQ(p.position.x, 0.0f);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 1.5f);

    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    system->Simulate(0.0f);
    system->Emit(1);
    // In world space the stored position includes the system's own, so the same emission now reads
    // 10.
    EXPECT_FLOAT_EQ(system->GetParticles()[0].position.x, 10.0f);
}

TEST_F(ParticleSystemTest, WrittenParticlesContinueAsTheOriginals)
{
    ParticleSystem* original = MakeSystem("Original");
    ParticleSystem* copy = MakeSystem("Copy");
    original->main.gravityModifier = copy->main.gravityModifier = 0.5f;
    original->Simulate(0.3f);
    // Brings the copy to its start; SetParticles then replaces whatever it holds.
    copy->Simulate(0.0f);
    // Only what the particles do themselves: the copy's emission clock differs.
    original->emission.enabled = copy->emission.enabled = false;
    copy->SetParticles(original->GetParticles());
    // Both continue without a restart, so equal results show that a particle carries all the state
    // its movement needs.
    original->Simulate(0.2f, true, false, false);
    copy->Simulate(0.2f, true, false, false);
    EXPECT_EQ(original->GetParticles(), copy->GetParticles());

    // The cap holds for written particles too.
    copy->main.maxParticles = 3;
    // The original still has its 8 particles, more than the cap of 3.
    copy->SetParticles(original->GetParticles());
    EXPECT_EQ(copy->GetParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ChildrenFollowOnlyWhenAsked)
{
    ParticleSystem* parent = MakeSystem("Parent");
    // Parenting the transform is what makes this system a child of the first one.
    auto* child = GameObject::Create("Child", parent->GetTransform())->AddComponent<ParticleSystem>();
    child->main.playOnAwake = false;
    child->main.useAutoRandomSeed = false;
    child->emission.bursts = {{0.0f, 2, 2}};
    child->emission.rateOverTime = 0.0f;

    // The second argument leaves the child out, so its burst has not fired yet.
    parent->Simulate(0.1f, false);
    EXPECT_EQ(child->GetParticleCount(), 0);
    parent->Simulate(0.1f, true);
    EXPECT_EQ(child->GetParticleCount(), 2);
    parent->Clear(false);
    EXPECT_EQ(parent->GetParticleCount(), 0);
    EXPECT_EQ(child->GetParticleCount(), 2);
    parent->Clear(true);
    EXPECT_EQ(child->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnItsOwnOnlyWhilePlaying)
{
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 60.0f;
    system->Play();
    Step(30);
    const int whilePlaying = system->GetParticleCount();
    // More than the burst of 8 shows that the engine's steps emit by rate while the system plays.
    EXPECT_GT(whilePlaying, 8);
    system->Pause();
    Step(30);
    // The same count after another 30 steps means that a paused system neither emits nor lets
    // particles expire.
    EXPECT_EQ(system->GetParticleCount(), whilePlaying);
}

TEST_F(ParticleSystemTest, ParticlesHitCollidersReportTheHitAndFireCollisionSubEmitters)
{
    // The box is 1 high and centred at y = -1, which puts its top at -0.5.
    auto* floor = GameObject::Create("Floor")->AddComponent<BoxCollider>();
    floor->GetTransform()->SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    floor->size = Vector3(10.0f, 1.0f, 10.0f);

    ParticleSystem* system = MakeSystem("Rain", 0);
    system->shape.enabled = false;
    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Straight down.
    system->GetTransform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    // At this speed 0.2 seconds covers 0.8, more than the 0.5 down to the floor, so the path
    // crosses the surface within the step.
    system->main.startSpeed = 4.0f;
    system->collision.enabled = true;
    system->collision.sendCollisionMessages = true;
    system->collision.bounce = 0.5f;
    auto* recorder = system->GetGameObject()->AddComponent<HitRecorder>();

    auto* splash = GameObject::Create("Splash")->AddComponent<ParticleSystem>();
    splash->main.playOnAwake = false;
    splash->main.simulationSpace = ParticleSystemSimulationSpace::World;
    splash->shape.enabled = false;
    splash->emission.rateOverTime = 0.0f;
    splash->emission.bursts = {{0.0f, 3, 3}};
    system->subEmitters.enabled = true;
    // Each collision makes the splash system emit its burst of 3 at the point of the hit.
    system->subEmitters.subEmitters = {{splash, ParticleSystemSubEmitterType::Collision}};

    system->Simulate(0.0f);
    system->Emit(1);
    // The particle falls 0.5 to the top of the floor (y = -0.5) during this step.
    system->Simulate(0.2f, false, false, false);

    ASSERT_EQ(recorder->hitObjects.size(), 1u);
    EXPECT_EQ(recorder->hitObjects[0], floor->GetGameObject());
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_NEAR(recorder->events[0].intersection.y, -0.5f, 1e-4f);
    EXPECT_NEAR(recorder->events[0].normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(recorder->events[0].colliderInstanceId, floor->GetInstanceID());
    ASSERT_EQ(system->GetParticleCount(), 1);
    // The bounce of 0.5 turns 4 downwards into 2 upwards, and the particle survives the hit.
    EXPECT_NEAR(system->GetParticles()[0].velocity.y, 2.0f, 1e-4f);
    ASSERT_EQ(splash->GetParticleCount(), 3);
    EXPECT_NEAR(splash->GetParticles()[0].position.y, -0.5f, 1e-4f);

    // Without collision messages nothing is reported; a trigger is no surface.
    recorder->hitObjects.clear();
    // The floor is still solid here; only the reporting is off.
    system->collision.sendCollisionMessages = false;
    system->Simulate(0.0f);
    system->Emit(1);
    system->Simulate(0.2f, false, false, false);
    EXPECT_TRUE(recorder->hitObjects.empty());
    // Messages are on again, so an empty list can only come from the collider being a trigger.
    system->collision.sendCollisionMessages = true;
    floor->isTrigger = true;
    system->Simulate(0.0f);
    system->Emit(1);
    system->Simulate(0.2f, false, false, false);
    EXPECT_TRUE(recorder->hitObjects.empty());
}

TEST_F(ParticleSystemTest, RefusesTimesItCannotSimulate)
{
    ParticleSystem* system = MakeSystem();
    system->Simulate(0.5f);
    const std::vector<Particle> before = system->GetParticles();
    // NaN fails every comparison, so a plain test for negative values would let it through, and an
    // infinite time could never be cut into fixed steps.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        SCOPED_TRACE(bad);
        // Asks for no restart, so a refused call has to leave the particles exactly as they were.
        system->Simulate(bad, true, false, true);
        EXPECT_EQ(system->GetParticles(), before);
    }
}

}  // namespace
}  // namespace engine
