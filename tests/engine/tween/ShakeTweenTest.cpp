/*
 * Checks a shake that moves a vector around its resting value and brings it back. Two tests
 * examine the waypoints directly, without a host object; the others start shakes on a GameObject,
 * where frames drive them through a getter and a setter. The offsets come from random draws, so
 * the tests check bounds and end states, not exact paths.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/random/Random.h"
#include "engine/tween/ShakeTween.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using engine::ShakeTween;
using engine::Vector3;

namespace
{
using engine::test::ExpectNear;
class ShakeTweenTest : public EngineTest
{
};
}  // namespace

TEST_F(ShakeTweenTest, SwingsStayWithinTheStrengthAndFadeToRest)
{
    ShakeTween::Parameters parameters;
    parameters.duration = 1.0f;
    parameters.strength = Vector3(3.0f, 1.0f, 0.5f);
    parameters.vibrato = 20;
    parameters.fadeOut = true;
    // Seeding first makes the random swings the same on each run.
    engine::Random::InitState(7);
    const std::vector<Vector3> points = ShakeTween::MakeWaypoints(parameters);
    // Twenty swings in one second plus the closing rest point make 21. The assertion stops the
    // test before back() and the index size() - 2 are used on a list too short for them.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points.back(), Vector3(0.0f));
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_LE(std::abs(points[i].x), 3.0f + 1e-5f);
        EXPECT_LE(std::abs(points[i].y), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(points[i].z), 0.5f + 1e-5f);
    }
    // Fading: the last swings are smaller than the first.
    EXPECT_LT(engine::Magnitude(points[points.size() - 2]), engine::Magnitude(points[0]));
}

TEST_F(ShakeTweenTest, BadParametersStillGiveAShortShakeThatEnds)
{
    ShakeTween::Parameters parameters;
    // A NaN duration, a negative vibrato and a huge randomness must still give a finite list, with
    // at least one swing and the rest point.
    parameters.duration = std::nanf("");
    parameters.vibrato = -5;
    parameters.randomness = 1e9f;
    const std::vector<Vector3> points = ShakeTween::MakeWaypoints(parameters);
    ASSERT_GE(points.size(), 2u);
    // The unusable duration is passed on as it is, and the shake must count as over by 0.1 s.
    EXPECT_EQ(ShakeTween::DisplacementAt(points, parameters.duration, 0.1f), Vector3(0.0f));
}

TEST_F(ShakeTweenTest, OverlappingShakesAddUpAndReturnTheValueToRest)
{
    engine::GameObject* host = engine::GameObject::Create("Host");
    Vector3 value(1.0f, 2.0f, 3.0f);
    int completed = 0;
    ShakeTween::Parameters shortShake;
    shortShake.duration = 0.3f;
    ShakeTween::Parameters longShake;
    longShake.duration = 0.6f;
    // Both lambdas refer to the local value, so it has to outlive the shakes that call them.
    const auto get = [&value] { return value; };
    const auto set = [&value](const Vector3& v) { value = v; };
    ASSERT_NE(ShakeTween::Start(host, shortShake, get, set, [&] { ++completed; }), nullptr);
    Step(0.1);
    // The second shake starts while the first still displaces the value. If it took that displaced
    // value as its rest, the final value would be off.
    ASSERT_NE(ShakeTween::Start(host, longShake, get, set, [&] { ++completed; }), nullptr);
    bool moved = false;
    // Ten more steps reach 1.1 s, past the end of the long shake at about 0.7 s.
    for (int i = 0; i < 10; ++i)
    {
        Step(0.1);
        moved = moved || !engine::ApproximatelyEqual(value, Vector3(1.0f, 2.0f, 3.0f));
    }
    // Without this check, shakes that never touched the value would pass the test as well.
    EXPECT_TRUE(moved);
    EXPECT_EQ(completed, 2);
    ExpectNear(value, Vector3(1.0f, 2.0f, 3.0f), 1e-4f);
    // Finished shakes must also take their components off the host.
    EXPECT_EQ(host->GetComponent<ShakeTween>(), nullptr);
}

TEST_F(ShakeTweenTest, StartWithoutHostOrValueIsRefused)
{
    engine::test::LogCapture log;
    ShakeTween::Parameters parameters;
    EXPECT_EQ(ShakeTween::Start(
                  nullptr, parameters, [] { return Vector3(0.0f); }, [](const Vector3&) {}),
              nullptr);
    // The empty braces pass a getter that holds no function.
    EXPECT_EQ(ShakeTween::Start(engine::GameObject::Create("Host"), parameters, {}, [](const Vector3&) {}),
              nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
