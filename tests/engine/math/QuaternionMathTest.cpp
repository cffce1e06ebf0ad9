/*
 * Pins down the rotation conventions and the edge cases of the quaternion helpers. Expected values
 * come from turning known axes or from a second way of building the same rotation. Since q and -q
 * mean the same turn, most rotations are compared with ExpectSameRotation, and exact equality is
 * kept for results that must be a given value, such as the identity fallback for zero input. The
 * sign and order conventions checked first are what the later Euler and look-direction
 * expectations rest on.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectNear;
using test::ExpectSameRotation;

// As close as `Angle` tells from the same rotation: |dot| within 1e-6 of 1, about 0.16 degrees.
constexpr float kSameRotation = 1e-6f;
}  // namespace

TEST(QuaternionMath, PositiveTurnsFollowTheHandedness)
{
    struct Case
    {
        Vector3 axis;
        Vector3 from;
        Vector3 to;
    };
    // Each positive quarter turn follows the cycle X to Y to Z to X: about Z, X goes to Y; about
    // Y, Z goes to X; about X, Y goes to Z.
    const Case cases[] = {
        {Vector3Forward(), Vector3Right(), Vector3Up()},
        {Vector3Up(), Vector3Forward(), Vector3Right()},
        {Vector3Right(), Vector3Up(), Vector3Forward()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis.x << c.axis.y << c.axis.z);
        ExpectNear(QuaternionAngleAxis(90.0f, c.axis) * c.from, c.to, 1e-5f);
    }
    // The same through the Euler convention.
    ExpectNear(QuaternionFromEuler(Vector3(0, 0, 90)) * Vector3Right(), Vector3Up(), 1e-5f);
    ExpectNear(QuaternionFromEuler(Vector3(0, 90, 0)) * Vector3Forward(), Vector3Right(), 1e-5f);
    // Positive pitch looks down: the turn that takes up to forward also takes forward to down.
    ExpectNear(QuaternionFromEuler(Vector3(90, 0, 0)) * Vector3Forward(), Vector3Down(), 1e-5f);
}

// The product is Ry * Rx * Rz, and its rightmost factor acts on the vector first. Each check
// leaves one angle at zero, so it isolates the order of the other two.
TEST(QuaternionMath, EulerAppliesZThenXThenY)
{
    // Ry * Rx: up goes to forward under X, then to right under Y.
    ExpectNear(QuaternionFromEuler(Vector3(90, 90, 0)) * Vector3Up(), Vector3Right(), 1e-5f);
    // Rx * Rz: right goes to up under Z, then to forward under X.
    ExpectNear(QuaternionFromEuler(Vector3(90, 0, 90)) * Vector3Right(), Vector3Forward(), 1e-5f);
}

TEST(QuaternionMath, EulerReadBackRoundTripsInZeroTo360)
{
    // Pitch stays within 90 degrees of level, because beyond that another triple names the same
    // rotation: (100, 0, 0) equals (80, 180, 180). The angles could then not be compared one by
    // one, and at exactly 90 yaw and roll are no longer separate.
    const float pitches[] = {0.0f, 10.0f, 45.0f, 89.0f, 271.0f, 300.0f, 359.5f};
    const float yaws[] = {0.0f, 1.0f, 90.0f, 179.0f, 180.0f, 181.0f, 270.0f, 359.0f};
    const float rolls[] = {0.0f, 30.0f, 120.0f, 200.0f, 340.0f};
    for (float x : pitches)
    {
        for (float y : yaws)
        {
            for (float z : rolls)
            {
                SCOPED_TRACE(::testing::Message() << x << ", " << y << ", " << z);
                const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(Vector3(x, y, z)));
                for (int axis = 0; axis < 3; ++axis)
                {
                    EXPECT_GE(back[axis], 0.0f);
                    EXPECT_LT(back[axis], 360.0f);
                }
                // DeltaAngle compares around the circle, so reading 0 back as 359.99 counts as
                // 0.01 off and not as almost a full turn.
                EXPECT_NEAR(Mathf::DeltaAngle(back.x, x), 0.0f, 2e-2f);
                EXPECT_NEAR(Mathf::DeltaAngle(back.y, y), 0.0f, 2e-2f);
                EXPECT_NEAR(Mathf::DeltaAngle(back.z, z), 0.0f, 2e-2f);
            }
        }
    }
    // Negative and large inputs read back as the same rotation, in range.
    const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(Vector3(-30, -90, 725)));
    // Each angle is wrapped on its own: -30 + 360 = 330, -90 + 360 = 270 and 725 - 720 = 5.
    ExpectNear(back, Vector3(330.0f, 270.0f, 5.0f), 1e-2f);
}

TEST(QuaternionMath, LookRotationFacesTheDirection)
{
    ExpectSameRotation(QuaternionLookRotation(Vector3Forward()), QuaternionIdentity(), kSameRotation);
    ExpectSameRotation(QuaternionLookRotation(Vector3Right()), QuaternionFromEuler(Vector3(0, 90, 0)),
                       kSameRotation);
    ExpectSameRotation(QuaternionLookRotation(Vector3(0, 0, -5)), QuaternionFromEuler(Vector3(0, 180, 0)),
                       kSameRotation);
    // A zero direction gives nothing to face, and the result is exactly the identity.
    EXPECT_EQ(QuaternionLookRotation(Vector3(0.0f)), QuaternionIdentity());

    // Forward is already faced here, so the up hint alone decides the result: a pure roll that
    // lays up onto right.
    const Quaternion rolled = QuaternionLookRotation(Vector3Forward(), Vector3Right());
    ExpectNear(rolled * Vector3Forward(), Vector3Forward(), 1e-5f);
    ExpectNear(rolled * Vector3Up(), Vector3Right(), 1e-5f);

    const Vector3 direction = Normalized(Vector3(1, 2, 3));
    const Quaternion look = QuaternionLookRotation(direction, Vector3Up());
    ExpectNear(look * Vector3Forward(), direction, 1e-5f);
    // With up as the hint, the turned right axis must stay horizontal. Facing the direction alone
    // would still leave the roll free.
    EXPECT_NEAR(Dot(look * Vector3Right(), Vector3Up()), 0.0f, 1e-5f);  // no roll

    // Looking straight along up still faces the direction.
    ExpectNear(QuaternionLookRotation(Vector3Up(), Vector3Up()) * Vector3Forward(), Vector3Up(), 1e-5f);
}

TEST(QuaternionMath, FromToRotationTurnsOneDirectionOntoTheOther)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // Opposite directions have a zero cross product, so it cannot supply a turn axis for them.
    // Many axes would do, which is why only the end point and the unit length are checked. The
    // last pair differs in length alone and needs no turn.
    const Case cases[] = {
        {Vector3Right(), Vector3Up()},     {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
        {Vector3Forward(), Vector3Back()}, {Vector3Right(), Vector3Left()},
        {Vector3Up(), Vector3Down()},      {Vector3(0, 0, 2), Vector3(0, 0, 7)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.from.x << c.from.y << c.from.z << " -> " << c.to.x << c.to.y << c.to.z);
        const Quaternion q = QuaternionFromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // A rotation keeps lengths, so both sides are normalised before they are compared.
        ExpectNear(q * Normalized(c.from), Normalized(c.to), 1e-5f);
    }
    EXPECT_EQ(QuaternionFromToRotation(Vector3(0.0f), Vector3Up()), QuaternionIdentity());
}

TEST(QuaternionMath, SlerpEndsClampAndTheShortArc)
{
    const Quaternion a = QuaternionFromEuler(Vector3(10, 20, 30));
    const Quaternion b = QuaternionFromEuler(Vector3(-40, 100, 5));
    ExpectSameRotation(Slerp(a, b, 0.0f), a, kSameRotation);
    ExpectSameRotation(Slerp(a, b, 1.0f), b, kSameRotation);
    // Slerp clamps t to 0..1, so -3 gives the start and 3 gives the end.
    ExpectSameRotation(Slerp(a, b, -3.0f), a, kSameRotation);
    ExpectSameRotation(Slerp(a, b, 3.0f), b, kSameRotation);
    // Slerp turns at a constant rate: a quarter of the way in t is a quarter of the angle.
    EXPECT_NEAR(Angle(a, Slerp(a, b, 0.25f)), 0.25f * Angle(a, b), 1e-2f);

    const Quaternion yaw90 = QuaternionAngleAxis(90.0f, Vector3Up());
    ExpectSameRotation(Slerp(QuaternionIdentity(), yaw90, 0.5f), QuaternionAngleAxis(45.0f, Vector3Up()),
                       kSameRotation);
    // -q is the same rotation; interpolation still takes the short way.
    ExpectSameRotation(Slerp(QuaternionIdentity(), -yaw90, 0.5f), QuaternionAngleAxis(45.0f, Vector3Up()),
                       kSameRotation);
    // Without the clamp t scales the angle freely: 2 * 90 = 180, and -0.5 * 90 = -45.
    ExpectSameRotation(SlerpUnclamped(QuaternionIdentity(), yaw90, 2.0f),
                       QuaternionAngleAxis(180.0f, Vector3Up()), kSameRotation);
    ExpectSameRotation(SlerpUnclamped(QuaternionIdentity(), yaw90, -0.5f),
                       QuaternionAngleAxis(-45.0f, Vector3Up()), kSameRotation);
}

TEST(QuaternionMath, LerpIsNormalisedAndTakesTheShortArc)
{
    const Quaternion yaw90 = QuaternionAngleAxis(90.0f, Vector3Up());
    const Quaternion half = Lerp(QuaternionIdentity(), yaw90, 0.5f);
    // A plain average of these two would have length cos(22.5 degrees), about 0.92, so this fails
    // if the result is not rescaled.
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
    // At the midpoint symmetry makes Lerp and Slerp agree. At other values of t the angles differ,
    // so the check at 0.3 below looks at the length only.
    ExpectSameRotation(half, QuaternionAngleAxis(45.0f, Vector3Up()), kSameRotation);
    ExpectSameRotation(Lerp(QuaternionIdentity(), -yaw90, 0.5f), QuaternionAngleAxis(45.0f, Vector3Up()),
                       kSameRotation);
    ExpectSameRotation(Lerp(QuaternionIdentity(), yaw90, 7.0f), yaw90, kSameRotation);
    EXPECT_NEAR(glm::length(Lerp(QuaternionIdentity(), yaw90, 0.3f)), 1.0f, 1e-6f);
}

TEST(QuaternionMath, RotateTowardsAngleAndInverse)
{
    const Quaternion yaw90 = QuaternionAngleAxis(90.0f, Vector3Up());
    ExpectSameRotation(RotateTowards(QuaternionIdentity(), yaw90, 30.0f),
                       QuaternionAngleAxis(30.0f, Vector3Up()), kSameRotation);
    // A step larger than the 90 degrees left returns the target itself and does not overshoot,
    // hence the exact comparison.
    EXPECT_EQ(RotateTowards(QuaternionIdentity(), yaw90, 100.0f), yaw90);
    EXPECT_NEAR(Angle(QuaternionIdentity(), yaw90), 90.0f, 1e-3f);
    // Negating all four components leaves the rotation unchanged, so the angle must be zero and
    // not 360.
    EXPECT_EQ(Angle(yaw90, -yaw90), 0.0f);

    const Quaternion q = QuaternionFromEuler(Vector3(12, 34, 56));
    ExpectSameRotation(q * Inverse(q), QuaternionIdentity(), kSameRotation);
    // Inverse undoes the turn when applied to the already rotated vector, so it must stand on the
    // left.
    ExpectNear(Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f);
    EXPECT_TRUE(ApproximatelyEqual(q, q));
    EXPECT_FALSE(ApproximatelyEqual(q, yaw90));
}

TEST(QuaternionMath, AngleAxisRoundTrips)
{
    float degrees = 0.0f;
    Vector3 axis(0.0f);
    // The axis has length 2 on purpose: it is normalised on the way in, so the angle is kept and a
    // unit axis comes back.
    ToAngleAxis(QuaternionAngleAxis(120.0f, Vector3(0, 0, 2)), degrees, axis);
    EXPECT_NEAR(degrees, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3Forward(), 1e-5f);

    ToAngleAxis(QuaternionIdentity(), degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3Right());

    EXPECT_EQ(QuaternionAngleAxis(45.0f, Vector3(0.0f)), QuaternionIdentity());
    // Scaling a zero quaternion to unit length would divide by zero, so it becomes the identity.
    EXPECT_EQ(Normalize(Quaternion(0, 0, 0, 0)), QuaternionIdentity());
    EXPECT_NEAR(glm::length(Normalize(Quaternion(2, 0, 0, 0))), 1.0f, 1e-6f);
}

}  // namespace engine
