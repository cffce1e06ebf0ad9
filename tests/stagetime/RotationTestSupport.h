#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"

namespace holms::test
{
/// The rotations are the same turn (a quaternion and its negation are one rotation).
inline testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                             const engine::Quaternion& expected)
{
    const float dot = std::abs(actual.w * expected.w + actual.x * expected.x + actual.y * expected.y +
                               actual.z * expected.z);
    if (dot > 1.0f - 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotation (" << actual.w << ", " << actual.x << ", " << actual.y
                                       << ", " << actual.z << ") is not (" << expected.w << ", " << expected.x
                                       << ", " << expected.y << ", " << expected.z << ")";
}

inline testing::AssertionResult TurnedBy(const engine::Quaternion& actual, float degrees,
                                         const engine::Vector3& axis = engine::Vector3(0.0f, 1.0f, 0.0f))
{
    return SameRotation(actual, engine::QuaternionAngleAxis(degrees, axis)) << " (" << degrees << " degrees)";
}

}  // namespace holms::test
