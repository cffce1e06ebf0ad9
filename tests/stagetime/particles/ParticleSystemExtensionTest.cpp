/*
 * Checks helpers that read and set a particle system's emission rate, switch its emission, and
 * pick out its sub-emitters by type. Each test builds its systems from scratch, and both also pass
 * null, which has to give a zero rate or an empty list.
 */
#include "stagetime/particles/ParticleSystemExtension.h"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "foundation/collections/ListAccess.h"
#include "tests/stagetime/ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using engine::ParticleSystemSubEmitterType;

class ParticleSystemExtensionTest : public EngineTest
{
};

TEST_F(ParticleSystemExtensionTest, EmissionRateReadsBackWhatWasSet)
{
    engine::ParticleSystem* system = test::MakeParticleSystem("S");
    // The effective rate is the product of both fields: 4 * 2.5 = 10.
    system->emission.rateOverTime = 4.0f;
    system->emission.rateOverTimeMultiplier = 2.5f;
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetEmissionRate(system), 10.0f);
    // The multiplier was 2.5 before this call, so writing 7 to the rate alone would read back as
    // 17.5.
    ParticleSystemExtension::SetEmissionRate(system, 7.0f);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetEmissionRate(system), 7.0f);

    ParticleSystemExtension::EnableEmission(system, false);
    EXPECT_FALSE(system->emission.enabled);
    // Has nothing to check beyond returning normally.
    ParticleSystemExtension::EnableEmission(nullptr, true);
    EXPECT_EQ(ParticleSystemExtension::GetEmissionRate(nullptr), 0.0f);
}

TEST_F(ParticleSystemExtensionTest, CollisionSubModulesAreTheCollisionEntriesInIndexOrder)
{
    engine::ParticleSystem* system = test::MakeParticleSystem("Rain");
    engine::ParticleSystem* splashA = test::MakeParticleSystem("SplashA");
    engine::ParticleSystem* trail = test::MakeParticleSystem("Trail");
    engine::ParticleSystem* splashB = test::MakeParticleSystem("SplashB");
    engine::ParticleSystem* gone = test::MakeParticleSystem("Gone");
    // The birth entry and the entry about to be destroyed sit between the two splashes, so the
    // result shows both the filtering and that the remaining order is kept.
    system->subEmitters.subEmitters = {{splashA, ParticleSystemSubEmitterType::Collision},
                                       {trail, ParticleSystemSubEmitterType::Birth},
                                       {gone, ParticleSystemSubEmitterType::Collision},
                                       {splashB, ParticleSystemSubEmitterType::Collision}};
    // Destroyed only after being listed: the entry stays in the list but its system is gone, and
    // the lookup must leave it out.
    engine::Object::DestroyImmediate(gone->GetGameObject());

    const std::vector<engine::ParticleSystem*> expected{splashA, splashB};
    EXPECT_EQ(ParticleSystemExtension::GetCollisionSubModules(system), expected);
    // Collected into a vector first so it can be compared with the expected list.
    const std::vector<engine::ParticleSystem*> births = ListUtils::ToList(
        ParticleSystemExtension::GetSubModules(system, ParticleSystemSubEmitterType::Birth));
    EXPECT_EQ(births, std::vector<engine::ParticleSystem*>{trail});
    EXPECT_TRUE(ParticleSystemExtension::GetCollisionSubModules(nullptr).empty());
}

}  // namespace
}  // namespace holms
