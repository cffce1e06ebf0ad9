/*
 * Checks the free vector functions for two, three and four components against small hand-worked
 * results. Exact comparison is used where the arithmetic comes out even, and a tolerance where
 * roots or trigonometry round. Zero-length input recurs throughout, because functions that divide
 * by a length need a defined answer for it.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectNear;
}  // namespace

TEST(VectorMath, CrossFollowsTheLeftHandedFrame)
{
    // The three products follow the same X, Y, Z cycle; swapping the operands of any would negate
    // it.
    ExpectNear(Cross(Vector3Right(), Vector3Up()), Vector3Forward(), 1e-5f);
    ExpectNear(Cross(Vector3Up(), Vector3Forward()), Vector3Right(), 1e-5f);
    ExpectNear(Cross(Vector3Forward(), Vector3Right()), Vector3Up(), 1e-5f);
    EXPECT_EQ(Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(VectorMath, NormalizedKeepsAZeroVectorZero)
{
    ExpectNear(Normalized(Vector3(3, 0, 4)), Vector3(0.6f, 0.0f, 0.8f), 1e-5f);
    EXPECT_EQ(Normalized(Vector3(0.0f)), Vector3(0.0f));
    // A length of 1e-6 already counts as zero, so noise is not blown up into a unit direction.
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0.0f, 0.0f)), Vector3(0.0f));
    EXPECT_EQ(Normalized(Vector2(0.0f)), Vector2(0.0f));
    EXPECT_NEAR(Magnitude(Normalized(Vector4(1, 2, 3, 4))), 1.0f, 1e-6f);
    EXPECT_EQ(Magnitude(Vector3(3, 0, 4)), 5.0f);
    EXPECT_EQ(SqrMagnitude(Vector2(3, 4)), 25.0f);
    EXPECT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(VectorMath, LerpClampsAndMoveTowardsArrives)
{
    EXPECT_EQ(Lerp(Vector3(0.0f), Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Lerp(Vector3(0.0f), Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(LerpUnclamped(Vector3(0.0f), Vector3(2, 4, 6), -1.0f), Vector3(-2, -4, -6));
    ExpectNear(MoveTowards(Vector3(0.0f), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3), 1e-5f);
    EXPECT_EQ(MoveTowards(Vector3(0.0f), Vector3(0, 0, 10), 11.0f), Vector3(0, 0, 10));
    // Start and target coincide, so there is no direction to step along; the target comes back and
    // no zero distance is divided by.
    EXPECT_EQ(MoveTowards(Vector2(1, 1), Vector2(1, 1), 0.0f), Vector2(1, 1));
}

TEST(VectorMath, ProjectionsAndReflection)
{
    // The axis need not be unit length: 8 / 4 = 2, times (0, 2, 0), gives (0, 4, 0).
    ExpectNear(Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0), 1e-5f);
    EXPECT_EQ(Project(Vector3(3, 4, 5), Vector3(0.0f)), Vector3(0.0f));
    ExpectNear(ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5), 1e-5f);
    // The projection onto a zero normal is zero, so nothing is taken away from the vector.
    EXPECT_EQ(ProjectOnPlane(Vector3(3, 4, 5), Vector3(0.0f)), Vector3(3, 4, 5));
    // The vector loses twice its part along the normal: -1 - 2 * (-1) = 1 in y.
    ExpectNear(Reflect(Vector3(1, -1, 0), Vector3Up()), Vector3(1, 1, 0), 1e-5f);
}

TEST(VectorMath, AnglesSignedByTheTurnDirection)
{
    EXPECT_NEAR(Angle(Vector3Right(), Vector3Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vector3Right(), Vector3Left()), 180.0f, 1e-4f);
    // A zero vector has no direction, and its angle to anything is given as 0.
    EXPECT_EQ(Angle(Vector3(0.0f), Vector3Up()), 0.0f);
    EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    // +X towards +Y is a positive turn about +Z.
    EXPECT_NEAR(SignedAngle(Vector3Right(), Vector3Up(), Vector3Forward()), 90.0f, 1e-4f);
    // The axis sets the sign: the same pair in reverse order turns the other way about +Z.
    EXPECT_NEAR(SignedAngle(Vector3Up(), Vector3Right(), Vector3Forward()), -90.0f, 1e-4f);
    // +Z towards +X is a positive turn about +Y.
    EXPECT_NEAR(SignedAngle(Vector3Forward(), Vector3Right(), Vector3Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
}

TEST(VectorMath, ComponentWiseHelpers)
{
    EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
    EXPECT_EQ(Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Max(Vector2(1, 5), Vector2(4, 2)), Vector2(4, 5));
    // The length is 50, so every component is scaled by 5 / 50. A vector already within the limit
    // comes back unchanged.
    ExpectNear(ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4), 1e-5f);
    EXPECT_EQ(ClampMagnitude(Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
}

TEST(VectorMath, ApproximateEqualityIsADistanceBelowOneHundredThousandth)
{
    EXPECT_TRUE(ApproximatelyEqual(Vector3(1, 2, 3), Vector3(1, 2, 3 + 9e-6f)));
    EXPECT_FALSE(ApproximatelyEqual(Vector3(1, 2, 3), Vector3(1, 2, 3 + 2e-5f)));
    // The length of the difference counts, not each component: about 7.07e-6 here, still under
    // 1e-5.
    EXPECT_TRUE(ApproximatelyEqual(Vector2(0, 0), Vector2(5e-6f, 5e-6f)));
    EXPECT_FALSE(ApproximatelyEqual(Vector4(0.0f), Vector4(0, 0, 0, 1e-4f)));
}

TEST(VectorMath, SlerpTurnsDirectionsAndBlendsLengths)
{
    ExpectNear(Slerp(Vector3Right(), Vector3Forward(), 0.5f), Vector3(0.70710678f, 0.0f, 0.70710678f), 1e-5f);
    // Direction and length are blended apart: halfway between lengths 2 and 4 is 3, and 3 * 0.7071
    // = 2.1213 on each axis.
    ExpectNear(Slerp(Vector3(2, 0, 0), Vector3(0, 4, 0), 0.5f), Vector3(2.1213203f, 2.1213203f, 0.0f), 1e-5f);
    ExpectNear(Slerp(Vector3Right(), Vector3Forward(), 0.0f), Vector3Right(), 1e-5f);
    ExpectNear(Slerp(Vector3Right(), Vector3Forward(), 5.0f), Vector3Forward(), 1e-5f);
    // Opposite directions do not fix the plane of the turn, so only the unit length and the right
    // angle to the start are required.
    const Vector3 halfway = Slerp(Vector3Right(), Vector3Left(), 0.5f);
    EXPECT_NEAR(Magnitude(halfway), 1.0f, 1e-5f);
    EXPECT_NEAR(Dot(halfway, Vector3Right()), 0.0f, 1e-5f);
    // A zero vector has no direction to turn from, so the result is the straight blend.
    ExpectNear(Slerp(Vector3(0.0f), Vector3(0, 2, 0), 0.5f), Vector3(0, 1, 0), 1e-5f);
}

TEST(VectorMath, SmoothDampWorksPerAxis)
{
    Vector3 velocity(0.0f);
    const Vector3 result =
        SmoothDamp(Vector3(0, 5, 2), Vector3(1, -5, 2), velocity, 0.5f, Mathf::Infinity, 0.1f);
    float vx = 0.0f;
    float vy = 0.0f;
    float vz = 0.0f;
    // Every axis must match the scalar version exactly, with its own velocity. The three cover
    // moving up, moving down and already being at the target.
    EXPECT_EQ(result.x, Mathf::SmoothDamp(0.0f, 1.0f, vx, 0.5f, Mathf::Infinity, 0.1f));
    EXPECT_EQ(result.y, Mathf::SmoothDamp(5.0f, -5.0f, vy, 0.5f, Mathf::Infinity, 0.1f));
    EXPECT_EQ(result.z, Mathf::SmoothDamp(2.0f, 2.0f, vz, 0.5f, Mathf::Infinity, 0.1f));
    EXPECT_EQ(velocity, Vector3(vx, vy, vz));

    // The speed limit applies to each axis on its own, not to the vector's length.
    Vector2 velocity2(0.0f);
    const Vector2 limited = SmoothDamp(Vector2(0, 0), Vector2(10, 10), velocity2, 0.5f, 2.0f, 0.1f);
    // Each axis gets the full limit of 2. Sharing it over the diagonal would leave less for each
    // and give a smaller step.
    ExpectNear(limited, Vector2(0.06156156f), 1e-6f);
}

}  // namespace engine
