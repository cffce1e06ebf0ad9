/*
 * Checks a coordinate of latitude, longitude and radius, with angles in degrees, against known
 * positions, texture coordinates and random draws. Latitude 0 and longitude 0 point along +z,
 * longitude turns towards +x, and latitude lifts towards +y. Conversions are compared with a small
 * tolerance, because the trigonometry does not give exact floats.
 */
#include "foundation/math/PolarCoord.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "foundation/math/MathUtils.h"
#include "tests/support/MathExpectations.h"

namespace
{
using engine::Vector3;
using holms::PolarCoord;

using engine::test::ExpectFloatEq;
using engine::test::ExpectNear;

TEST(PolarCoord, PositionsOfKnownCoordinates)
{
    struct Case
    {
        PolarCoord coord;
        Vector3 position;
    };
    // At a pole the longitude has no effect, so 45 degrees there still gives straight down. Where
    // the radius is left out, it is 1.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},     {{0.0f, 90.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, -90.0f}, {-1.0f, 0.0f, 0.0f}},  {{90.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{-90.0f, 45.0f}, {0.0f, -1.0f, 0.0f}}, {{0.0f, 180.0f, 2.0f}, {0.0f, 0.0f, -2.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.coord.latitude) + ", " + std::to_string(c.coord.longitude));
        ExpectNear(c.coord.GetPosition(), c.position, 1e-5f);
    }
}

TEST(PolarCoord, ConversionsAreInverse)
{
    const PolarCoord forward(Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(forward.Lat(), 0.0f, 1e-5f);
    EXPECT_NEAR(forward.Long(), 0.0f, 1e-5f);
    EXPECT_NEAR(forward.radius, 1.0f, 1e-6f);

    // The points have both signs of latitude and lie in three different quarters of longitude, so
    // a sign lost in the angles would show.
    for (const Vector3& p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 2), Vector3(0.1f, -3, -0.2f)})
        ExpectNear(PolarCoord(p).GetPosition(), p, 1e-5f);
}

TEST(PolarCoord, UVFoldsTheLongitude)
{
    struct Case
    {
        PolarCoord coord;
        float u;
        float v;
    };
    // u is the longitude divided by 360 and folded into one turn: 450 gives 1.25 and then 0.25,
    // and -90 gives 0.75. v is (latitude + 90) / 180, so 45 gives 0.75.
    const Case cases[] = {
        {{0.0f, -90.0f}, 0.75f, 0.5f},   {{90.0f, 0.0f}, 0.0f, 1.0f},    {{-90.0f, 90.0f}, 0.25f, 0.0f},
        {{45.0f, 450.0f}, 0.25f, 0.75f}, {{0.0f, -450.0f}, 0.75f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.coord.latitude) + ", " + std::to_string(c.coord.longitude));
        ExpectFloatEq(c.coord.GetUV(), engine::Vector2(c.u, c.v));
    }
}

TEST(PolarCoord, ScalingChangesOnlyTheRadius)
{
    const PolarCoord scaled = PolarCoord(10.0f, 20.0f, 2.0f) * 3.0f;
    EXPECT_EQ(scaled.latitude, 10.0f);
    EXPECT_EQ(scaled.longitude, 20.0f);
    EXPECT_EQ(scaled.radius, 6.0f);
    EXPECT_EQ(PolarCoord(1.0f, 2.0f).radius, 1.0f);
}

TEST(PolarCoord, RandomOnSphereDrawsTheLatitudeFirst)
{
    engine::Random::InitState(12);
    // These two draws replay by hand what the call must do from the same seed. Swapping them would
    // give other values.
    const float r = engine::Random::Range(-1.0f, 1.0f);
    const float longitude = engine::Random::Range(-180.0f, 180.0f);
    engine::Random::InitState(12);
    const PolarCoord coord = PolarCoord::RandomOnSphere();
    // The draw is squared but keeps its sign, which pulls latitudes towards the equator: -0.5
    // gives -22.5 degrees, not -45.
    EXPECT_FLOAT_EQ(coord.latitude, 90.0f * r * r * (r >= 0.0f ? 1.0f : -1.0f));
    EXPECT_FLOAT_EQ(coord.longitude, longitude);
    EXPECT_EQ(coord.radius, 1.0f);
}

}  // namespace
