/*
 * Checks planes and rays against hand-worked numbers, then a six-plane volume against boxes. A
 * plane is held as a unit normal and a distance for which dot(normal, point) + distance is zero on
 * the surface. Most inputs are exact in float, so results are largely compared with plain
 * equality.
 */
#include "engine/math/Plane.h"

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

#include <array>

namespace engine
{
TEST(Plane, DistanceSideAndClosestPoint)
{
    // The distance is minus the dot product of the unit normal and the given point: -(1 * 1) = -1.
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal normalised
    EXPECT_EQ(ground.normal, Vector3(0, 1, 0));
    EXPECT_EQ(ground.distance, -1.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(5, -1, 5)), -2.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    // A point lying on the plane does not count as being on its positive side.
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2));

    // The corner order decides the facing: (0,0,1) x (1,0,0) = (0,1,0). Swapping the last two
    // points would flip the normal.
    const Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_EQ(fromPoints.normal, Vector3(0, 1, 0));
    EXPECT_EQ(fromPoints.distance, 0.0f);
}

TEST(Plane, RaycastAheadBehindAndParallel)
{
    const Plane ground(Vector3(0, 1, 0), 0.0f);
    float enter = -1.0f;
    // The ray normalises its direction, so enter is a true distance, 5 and not 2.5.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -2, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);

    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, 1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, -5.0f);

    // A parallel ray overwrites the earlier -5 with 0.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(1, 0, 0)), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST(Ray, DirectionIsNormalised)
{
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_EQ(ray.GetDirection(), Vector3(0, 0, 1));
    EXPECT_EQ(ray.GetPoint(3.0f), Vector3(1, 0, 3));
    ray.SetDirection(Vector3(0.0f));
    EXPECT_EQ(ray.GetDirection(), Vector3(0.0f));
}

TEST(Plane, BoxAgainstPlanes)
{
    // A unit cube volume from -1 to 1 on every axis, normals pointing in.
    const std::array<Plane, 6> planes = {
        Plane(Vector3(1, 0, 0), 1.0f),  Plane(Vector3(-1, 0, 0), 1.0f), Plane(Vector3(0, 1, 0), 1.0f),
        Plane(Vector3(0, -1, 0), 1.0f), Plane(Vector3(0, 0, 1), 1.0f),  Plane(Vector3(0, 0, -1), 1.0f),
    };
    struct Case
    {
        Bounds box;
        bool intersects;
    };
    const Case cases[] = {
        {Bounds(Vector3(0.0f), Vector3(0.5f)), true},        // inside
        {Bounds(Vector3(1.2f, 0, 0), Vector3(1.0f)), true},  // straddles a face
        {Bounds(Vector3(3, 0, 0), Vector3(1.0f)), false},    // outside one plane
        {Bounds(Vector3(0.0f), Vector3(10.0f)), true},       // holds the whole volume
        {Bounds(Vector3(1.5f, 0, 0), Vector3(1.0f)), true},  // touches the face
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.box.center.x);
        EXPECT_EQ(TestPlanesAABB(planes, c.box), c.intersects);
    }
    // With no planes, nothing can reject the box.
    EXPECT_TRUE(TestPlanesAABB({}, Bounds()));
}

}  // namespace engine
