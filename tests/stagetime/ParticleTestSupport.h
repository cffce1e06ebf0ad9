#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace holms::test
{
/// A paused system with a fixed seed that emits by rate, falls and lives two seconds: enough variety
/// that any difference in what was simulated shows in its particles.
inline engine::ParticleSystem* MakeParticleSystem(const char* name, uint32_t seed = 11,
                                                  engine::Transform* parent = nullptr)
{
    auto* system = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.useAutoRandomSeed = false;
    system->main.randomSeed = seed;
    system->main.gravityModifier = 0.5f;
    system->main.startLifetime = engine::MinMaxCurve::FromConstant(2.0f);
    system->emission.rateOverTime = 20.0f;
    system->emission.bursts = {{0.0f, 3, 6}};
    return system;
}

}  // namespace holms::test

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/MathExpectations.h"

namespace holms::test
{
/// The same particles up to float rounding (a time reached in different steps rounds differently).
inline void ExpectSameParticles(const std::vector<engine::Particle>& actual,
                                const std::vector<engine::Particle>& expected, float tolerance = 1e-4f)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE(i);
        engine::test::ExpectNear(actual[i].position, expected[i].position, tolerance) << "position";
        engine::test::ExpectNear(actual[i].velocity, expected[i].velocity, tolerance) << "velocity";
        EXPECT_NEAR(actual[i].remainingLifetime, expected[i].remainingLifetime, tolerance);
        EXPECT_EQ(actual[i].randomSeed, expected[i].randomSeed);
    }
}

}  // namespace holms::test
