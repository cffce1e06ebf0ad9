#pragma once

#include <source_location>

#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"
#include "tests/support/MathExpectations.h"

namespace holms::test
{
/// The rotation is a turn of `degrees` about `axis`, whichever sign the quaternion has.
inline void ExpectTurnedBy(const engine::Quaternion& actual, float degrees,
                           const engine::Vector3& axis = engine::Vector3(0.0f, 1.0f, 0.0f),
                           std::source_location where = std::source_location::current())
{
    engine::test::ExpectSameRotation(actual, engine::QuaternionAngleAxis(degrees, axis), 1e-5f, where)
        << "a turn of " << degrees << " degrees";
}

}  // namespace holms::test
