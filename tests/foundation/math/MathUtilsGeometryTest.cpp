/*
 * Checks the geometric helpers: closest points and distances for segments, rays, triangles and
 * ellipses, and the test for a point inside a collider. Much of it concerns borders and degenerate
 * shapes, where a formula would divide by zero or a point lies exactly on an edge. The plain
 * geometry needs no engine, while the collider test runs on the engine fixture because it creates
 * a game object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/math/MathUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using namespace holms;
using engine::Vector2;
using engine::Vector3;

namespace
{
using engine::test::ExpectNear;
TEST(MathUtilsGeometry, ClosestPointsAndDistancesToSegments)
{
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(5, 3, 0)),
              Vector3(5, 0, 0));
    // The projection falls at x = -2, before the start, so the answer is held to the start point;
    // the next check does the same past the end.
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(-2, 1, 0)),
              Vector3(0, 0, 0));
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(12, 0, 0)),
              Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(MathUtils::LineDistanceToPointSq(Vector2(0, 0), Vector2(10, 0), Vector2(5, 3)), 9.0f);
    // The last argument is the length of the ray considered. The point is level with x = 3, within
    // that length, and 1 away from the ray.
    EXPECT_FLOAT_EQ(MathUtils::RayDistanceToPointSq(engine::Ray({0, 0, 5}, {1, 0, 0}), {3, 1, 5}, 10.0f),
                    1.0f);
    EXPECT_FLOAT_EQ(MathUtils::DistanceSq({1, 2, 3}, {1, 0, 3}), 4.0f);
    // A zero-length segment answers its one point instead of NaN.
    EXPECT_EQ(MathUtils::ClosestPointOnLine(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(5, 0, 0)),
              Vector3(1, 1, 1));
}

TEST(MathUtilsGeometry, DistanceBetweenSegments)
{
    // Parallel segments and single points have no unique solution for the closest pair, so they
    // need handling of their own. In the fourth case the nearest ends are (1, 0, 0) and (3, 1, 2),
    // giving sqrt(4 + 1 + 4) = 3.
    struct Case
    {
        Vector3 a0, a1, b0, b1;
        float expected;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 1.0f},    // parallel
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 1.0f},    // collinear, apart
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0.0f},  // crossing
        {{0, 0, 0}, {1, 0, 0}, {3, 1, 2}, {3, 5, 2}, std::sqrt(4.0f + 1.0f + 4.0f)},
        {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, 2.0f},  // two points
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MathUtils::DistanceBetweenLineSegments(c.a0, c.a1, c.b0, c.b1), c.expected, 1e-5f);
    EXPECT_EQ(MathUtils::ClosestPointOnLineToOtherLine({0, 0, 5}, {10, 0, 5}, {4, -1, 5}, {4, 1, 5}),
              Vector3(4, 0, 5));
}

TEST(MathUtilsGeometry, ClosestPointOnRayToRay)
{
    // The odd start value shows that the failing call below still writes the result, setting it to
    // zero.
    Vector3 result(9, 9, 9);
    // The directions (1, 0, 0) and (2, 0, 0) are parallel, so there is no single closest point.
    EXPECT_FALSE(MathUtils::ClosestPointOnRayAToRayB(result, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(result, Vector3(0, 0, 0));
    ASSERT_TRUE(MathUtils::ClosestPointOnRayAToRayB(result, {0, 0, 0}, {1, 0, 0}, {-3, 1, 1}, {0, 0, 1}));
    EXPECT_NEAR(result.x, -3.0f, 1e-5f);  // behind the ray's origin: lines, not rays
}

TEST(MathUtilsGeometry, SidesTrianglesAndEllipses)
{
    EXPECT_TRUE(MathUtils::ArePointsOnSameSideOfLine({0, 1, 0}, {5, 2, 0}, {0, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(MathUtils::ArePointsOnSameSideOfLine({0, 1, 0}, {5, -2, 0}, {0, 0, 0}, {1, 0, 0}));
    // The first point lies on the line itself and counts as being on the same side as any other,
    // here one below it.
    EXPECT_TRUE(MathUtils::ArePointsOnSameSideOfLine({3, 0, 0}, {5, -2, 0}, {0, 0, 0}, {1, 0, 0}));

    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    // Corner a counts as inside, but corner b and the edge BC do not. In weights along AB and AC,
    // a is (0, 0), while b and the midpoint of BC have weights that add up to 1, which is already
    // outside.
    EXPECT_TRUE(MathUtils::IsPointInsideTriangle(a, a, b, c));
    EXPECT_FALSE(MathUtils::IsPointInsideTriangle({2, 2, 0}, a, b, c));  // midpoint of BC
    EXPECT_FALSE(MathUtils::IsPointInsideTriangle(b, a, b, c));
    EXPECT_TRUE(MathUtils::IsPointInsideTriangle({1, 1, 7}, a, b, c));  // judged by its projection
    // A triangle shrunk to one point has no area and gives false.
    EXPECT_FALSE(MathUtils::IsPointInsideTriangle({1, 1, 0}, a, a, a));

    // A point exactly on the ellipse is not inside: 2² / 2² = 1, while 1.9 gives about 0.90.
    EXPECT_FALSE(MathUtils::NormalisedPointInsideEllipse({2, 1}, {2, 0}));
    EXPECT_TRUE(MathUtils::NormalisedPointInsideEllipse({2, 1}, {1.9f, 0}));

    // The distance is positive for inner points too: (0, 0.5) is 0.5 from the edge at (0, 1). For
    // the circle of radius 3, (3, 4) lies 5 from the centre, so the distance is 2 and the closest
    // point is (3, 4) * 3 / 5.
    struct Case
    {
        Vector2 radii, point, closest;
        float distance;
    } cases[] = {
        {{2, 1}, {3, 0}, {2, 0}, 1.0f},    {{2, 1}, {-3, 0}, {-2, 0}, 1.0f},
        {{2, 1}, {0, 0.5f}, {0, 1}, 0.5f}, {{1, 2}, {0, 3}, {0, 2}, 1.0f},
        {{2, 1}, {0, -3}, {0, -1}, 2.0f},  {{3, 3}, {3, 4}, {1.8f, 2.4f}, 2.0f},
    };
    for (const Case& k : cases)
    {
        Vector2 closest(99, 99);
        EXPECT_NEAR(MathUtils::DistancePointEllipse(k.radii, k.point, closest), k.distance, 1e-4f);
        ExpectNear(closest, k.closest, 1e-4f);
    }
}

class MathUtilsColliderTest : public EngineTest
{
};

TEST_F(MathUtilsColliderTest, PointInsideColliderByRayFromTheOuterCorner)
{
    engine::SphereCollider* sphere = engine::GameObject::Create("s")->AddComponent<engine::SphereCollider>();
    // The bounds run from -1 to 1 on each axis, so (0.9, 0.9, 0.9) is within them although it lies
    // about 1.56 from the centre.
    sphere->radius = 1.0f;
    EXPECT_TRUE(MathUtils::IsPointInsideCollider({0.2f, 0.1f, 0}, *sphere));
    EXPECT_FALSE(MathUtils::IsPointInsideCollider({5, 0, 0}, *sphere));  // outside the bounds
    // In the bounds' corner, outside the sphere, with no surface between it and the far corner.
    EXPECT_FALSE(MathUtils::IsPointInsideCollider({0.9f, 0.9f, 0.9f}, *sphere));
    // In the opposite corner: the sphere lies between it and the far corner, so it counts as inside.
    EXPECT_TRUE(MathUtils::IsPointInsideCollider({-0.9f, -0.9f, -0.9f}, *sphere));
}

}  // namespace
