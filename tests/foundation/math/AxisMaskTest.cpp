/*
 * Checks per-axis selection on vectors and rotations. A set axis takes its component from the
 * first vector; a cleared one takes it from the fallback, which is zero when not given. Rotations
 * go through their Euler angles, with the same rule applied to each angle.
 */
#include "foundation/math/AxisMask.h"

#include <gtest/gtest.h>

#include "engine/math/QuaternionMath.h"

namespace
{
using engine::Vector3;
using holms::AxisMask;

TEST(AxisMask, MasksVectors)
{
    EXPECT_EQ(AxisMask::Mask(AxisMask::DEFAULT, Vector3(1, 2, 3)), Vector3(0, 2, 0));
    EXPECT_EQ(AxisMask::Mask(AxisMask::X, Vector3(1, 2, 3), Vector3(7, 8, 9)), Vector3(1, 8, 9));
    EXPECT_EQ(AxisMask::Mask(AxisMask::ALL, Vector3(1, 2, 3)), Vector3(1, 2, 3));
    // A default-constructed mask selects nothing, so the fallback comes back whole.
    EXPECT_EQ(AxisMask::Mask(AxisMask(), Vector3(1, 2, 3), Vector3(7, 8, 9)), Vector3(7, 8, 9));
    EXPECT_EQ(AxisMask::Mask(AxisMask(true, false, true), Vector3(1, 2, 3)), Vector3(1, 0, 3));
}

TEST(AxisMask, StaticMasksAndFlags)
{
    // DEFAULT is the Y axis alone, which is why the first vector case keeps only the 2.
    EXPECT_EQ(AxisMask::DEFAULT, AxisMask::Y);
    EXPECT_EQ(AxisMask::Z, AxisMask(false, false, true));
    EXPECT_TRUE(AxisMask::ALL.Any());
    EXPECT_FALSE(AxisMask().Any());
    EXPECT_TRUE(AxisMask().None());
    EXPECT_FALSE(AxisMask::X.None());
}

TEST(AxisMask, MasksTheEulerAnglesOfARotation)
{
    const engine::Quaternion rotation = engine::QuaternionFromEuler(Vector3(20.0f, 30.0f, 40.0f));
    // Only the 30 degrees about Y survive; the 20 and 40 become 0.
    const engine::Quaternion yawOnly = AxisMask::Mask(AxisMask::Y, rotation);
    EXPECT_TRUE(engine::ApproximatelyEqual(yawOnly, engine::QuaternionFromEuler(Vector3(0.0f, 30.0f, 0.0f))));
    EXPECT_TRUE(engine::ApproximatelyEqual(AxisMask::ALL.Convert(rotation), rotation));
    // With all three angles cleared the result is the identity rotation.
    EXPECT_TRUE(engine::ApproximatelyEqual(AxisMask().Convert(rotation), engine::QuaternionIdentity()));
}

}  // namespace
