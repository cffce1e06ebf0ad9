/*
 * Checks two helpers: one puts a particle system into the state it has at a given age, the other
 * finds the longest start lifetime its settings allow. The first is compared with a reference
 * system that the engine simulates to the same age, children included. The second is run over the
 * lifetime modes with the other settings held fixed.
 */
#include "stagetime/particles/ParticleUtils.h"

#include <gtest/gtest.h>

#include "engine/curve/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class ParticleUtilsTest : public EngineTest
{
};

TEST_F(ParticleUtilsTest, SubFrameResimulateGivesTheSameStateAtAnAgeWhateverCameBefore)
{
    engine::ParticleSystem* reference = test::MakeParticleSystem("Reference");
    engine::ParticleSystem* scrubbed = test::MakeParticleSystem("Scrubbed");
    // Both parents get a child made with the same number, so the comparison also covers whether
    // resimulation reaches the children.
    auto* child = test::MakeParticleSystem("Child", 5, scrubbed->GetTransform());
    auto* referenceChild = test::MakeParticleSystem("ReferenceChild", 5, reference->GetTransform());

    // Ages visited forwards, backwards and repeated, on and off the fixed step.
    const float ages[] = {0.0f, 0.013f, 0.5f, 1.27f, 0.9f, 0.02f, 1.27f, 2.5f, 0.31f};
    for (float age : ages)
    {
        SCOPED_TRACE(age);
        // The scrubbed system still holds the state of the previous age. Going from 1.27 back to
        // 0.9, for example, must leave no trace of the later age.
        ParticleUtils::SubFrameResimulate(scrubbed, age);
        // The reference is rebuilt from scratch each time the same way, by the engine's own cut.
        reference->Simulate(age, true, true, true);
        EXPECT_EQ(scrubbed->GetParticles(), reference->GetParticles());
        EXPECT_EQ(child->GetParticles(), referenceChild->GetParticles());
        EXPECT_FLOAT_EQ(scrubbed->GetTime(), reference->GetTime());
    }
}

TEST_F(ParticleUtilsTest, SubFrameResimulateIgnoresAMissingSystemAndClearsOnANegativeAge)
{
    ParticleUtils::SubFrameResimulate(nullptr, 1.0f);
    engine::ParticleSystem* system = test::MakeParticleSystem("S");
    // Fills the system first; otherwise an empty result after the negative age would prove
    // nothing.
    ParticleUtils::SubFrameResimulate(system, 1.0f);
    ASSERT_GT(system->GetParticleCount(), 0);
    ParticleUtils::SubFrameResimulate(system, -1.0f);
    EXPECT_EQ(system->GetParticleCount(), 0);
}

TEST_F(ParticleUtilsTest, GetMaxStartLifetimeReadsTheCurveKeysOrTheUpperConstant)
{
    engine::ParticleSystem* system = test::MakeParticleSystem("S");
    struct Case
    {
        const char* what;
        engine::ParticleSystemCurveMode mode;
        float expected;
    };
    const Case cases[] = {
        {"constant", engine::ParticleSystemCurveMode::Constant, 3.0f},
        {"two constants: the upper one", engine::ParticleSystemCurveMode::TwoConstants, 3.0f},
        {"curve: its largest key times the multiplier", engine::ParticleSystemCurveMode::Curve, 8.0f},
    };
    // `constant` also serves as the upper bound in the two-constants mode, so both modes expect 3.
    // The lower bound of 1 must not be picked.
    system->main.startLifetime.constant = 3.0f;
    system->main.startLifetime.constantMin = 1.0f;
    // The largest key is in the middle, so reading just the first or last key would fail: 4 * 2 =
    // 8.
    system->main.startLifetime.curve = engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 4.0f}, {1.0f, 2.0f}});
    system->main.startLifetime.curveMultiplier = 2.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Only the mode changes between cases. The values of the other modes stay set and must be
        // ignored.
        system->main.startLifetime.mode = c.mode;
        EXPECT_FLOAT_EQ(ParticleUtils::GetMaxStartLifetime(system), c.expected);
    }
    EXPECT_EQ(ParticleUtils::GetMaxStartLifetime(nullptr), 0.0f);
}

}  // namespace
}  // namespace holms
