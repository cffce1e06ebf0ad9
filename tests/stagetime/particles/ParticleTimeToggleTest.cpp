/*
 * Checks that a toggle switches the emission of several particle systems according to the stage
 * clock, each by its own time window. Every case sets the clock and then steps one frame, in which
 * the toggle writes the emission flags that are compared.
 */
#include "stagetime/particles/ParticleTimeToggle.h"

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
class ParticleTimeToggleTest : public EngineTest
{
};

TEST_F(ParticleTimeToggleTest, EachSystemEmitsOnlyInsideItsWindow)
{
    engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    engine::ParticleSystem* early = test::MakeParticleSystem("Early");
    engine::ParticleSystem* late = test::MakeParticleSystem("Late");
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<ParticleTimeToggle>();
    // The third entry has no system. Its window is open in most cases, so the toggle has to pass
    // over it without failing.
    toggle->particles = {{early, {0.0f, 2.0f}}, {late, {2.0f, 5.0f}}, {{}, {0.0f, 9.0f}}};

    struct Case
    {
        float time;
        bool early;
        bool late;
    };
    // Both ends count as inside, in either direction of time.
    const Case cases[] = {{1.0f, true, false}, {2.0f, true, true},   {4.0f, false, true},
                          {5.0f, false, true}, {5.5f, false, false}, {-0.5f, false, false}};
    // One toggle goes through all cases in turn, so a flag left over from the previous time would
    // show up, as in the jump from 5.5 back to -0.5.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        StageTimeManager::SetTime(TimeType::StageTime, c.time);
        Step();
        EXPECT_EQ(early->emission.enabled, c.early);
        EXPECT_EQ(late->emission.enabled, c.late);
    }
}

}  // namespace
}  // namespace holms
