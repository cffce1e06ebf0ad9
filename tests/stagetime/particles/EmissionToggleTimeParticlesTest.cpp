/*
 * Compares a particle system driven by the toggle component with a twin that the test advances by
 * hand. The component moves its system by the change of a stage clock, capped per frame, and sets
 * emission from its own switch. The tests either pass a change to UpdateTime directly or set the
 * clock and run a frame.
 */
#include "stagetime/particles/EmissionToggleTimeParticles.h"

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
class EmissionToggleTimeParticlesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The clock manager is created before the first Step, so the component finds a clock when
        // it runs.
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        shown = test::MakeParticleSystem("Smoke");
        reference = test::MakeParticleSystem("Reference");
        toggle = shown->GetGameObject()->AddComponent<EmissionToggleTimeParticles>();
        toggle->particleSys = shown;
        // Both systems start from the same state, without which the exact comparison of particles
        // would fail.
        shown->Simulate(0.0f);
        reference->Simulate(0.0f);
        Step();
    }

    engine::ParticleSystem* shown = nullptr;
    engine::ParticleSystem* reference = nullptr;
    EmissionToggleTimeParticles* toggle = nullptr;
};

TEST_F(EmissionToggleTimeParticlesTest, AdvancesByTheClockDeltaCappedPerFrame)
{
    struct Case
    {
        float delta;
        float advanced;
    };
    // A long frame is capped; a clock running back leaves the particles as they are.
    const Case cases[] = {{0.01f, 0.01f}, {0.1f, 0.03f}, {-0.2f, 0.0f}, {0.03f, 0.03f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.delta);
        toggle->UpdateTime(c.delta);
        // For the backward step the twin is left alone too.
        if (c.advanced > 0.0f)
            reference->Simulate(c.advanced, true, false, false);
        EXPECT_EQ(shown->GetParticles(), reference->GetParticles());
        EXPECT_FLOAT_EQ(shown->GetTime(), reference->GetTime());
    }
}

TEST_F(EmissionToggleTimeParticlesTest, EachFrameSetsEmissionAndFollowsItsClock)
{
    float cumulative = 0.0f;
    toggle->emissionEnabled = false;
    for (int frame = 0; frame < 10; ++frame)
    {
        // Steps of 0.02 stay under the cap, so ten frames add up to the full 0.2.
        cumulative += 0.02f;
        StageTimeManager::SetTime(TimeType::CumulativeIncreasing, cumulative);
        Step();
    }
    EXPECT_FALSE(shown->emission.enabled);
    EXPECT_EQ(shown->GetParticleCount(), 0);
    EXPECT_NEAR(shown->GetTime(), 0.2f, 1e-4f);

    // Time ran on while emission was off; switching it on needs no restart.
    toggle->emissionEnabled = true;
    for (int frame = 0; frame < 5; ++frame)
    {
        cumulative += 0.02f;
        StageTimeManager::SetTime(TimeType::CumulativeIncreasing, cumulative);
        Step();
    }
    EXPECT_TRUE(shown->emission.enabled);
    EXPECT_GT(shown->GetParticleCount(), 0);
}

}  // namespace
}  // namespace holms
