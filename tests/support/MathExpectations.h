#pragma once

// Expectations for the engine's vectors, colours, rectangles, matrices and rotations. A failure is reported
// at the line that made the check, names each component that is out and shows both values whole:
//
//     Vector3 differs in y by 0.5 (tolerance 0.0001)
//       actual:   (1, 2.5, 3)
//       expected: (1, 2, 3)
//
// As with GoogleTest's own expectations, a test may stream more into the message:
//
//     ExpectNear(transform->GetPosition(), Vector3(1, 2, 3));  // each component within 1e-4
//     ExpectNear(colour, Color::Red(), 1e-5f) << "the second layer";
//     ExpectFloatEq(published, Vector4(1, 2, 3, 4));           // each component as EXPECT_FLOAT_EQ
//     ExpectSameRotation(rotation, QuaternionIdentity());      // q and -q are the same rotation

#include <concepts>
#include <source_location>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine::test
{
/// What `ExpectNear` and `ExpectSameRotation` allow when a test names no tolerance.
inline constexpr float kNearTolerance = 1e-4f;

/// How `ExpectNear` measures two values apart.
enum class Apart
{
    /// Each component on its own, as EXPECT_NEAR on each would: |actual - expected| <= tolerance.
    EachComponent,
    /// The straight-line distance between the two.
    Distance,
};

/// The outcome of one check. A failure is reported when the value goes (at the end of the statement
/// that made it), with whatever the test streamed into it.
class Expectation
{
public:
    /// `failure` empty: the check held.
    Expectation(std::string failure, std::source_location where);
    Expectation(const Expectation&) = delete;
    Expectation& operator=(const Expectation&) = delete;
    ~Expectation();

    template <class T>
    Expectation& operator<<(const T& value)
    {
        if (!failure.empty())
            extra << value;
        return *this;
    }

private:
    std::string failure;
    std::source_location where;
    ::testing::Message extra;
};

/// The values whose components the checks compare one by one.
template <class T>
concept HasComponents = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Color> || std::same_as<T, Rect>;

namespace detail
{
/// A value's components with their names, as the checks compare and show them.
struct Components
{
    const char* type = "";
    const char* const* names = nullptr;
    int count = 0;
    float values[4] = {};
};

Components Of(const Vector2& v);
Components Of(const Vector3& v);
Components Of(const Vector4& v);
Components Of(const Color& c);
Components Of(const Rect& r);

/// Empty when the check holds, else the message.
std::string NearFailure(const Components& actual, const Components& expected, float tolerance, Apart apart);
std::string FloatEqFailure(const Components& actual, const Components& expected);
}  // namespace detail

/// Each component within `tolerance` (x, y, z and w; r, g, b and a; x, y, width and height), or the two
/// within `tolerance` of each other as points. Both sides are of the one type.
template <HasComponents T>
Expectation ExpectNear(const T& actual, const T& expected, float tolerance = kNearTolerance,
                       Apart apart = Apart::EachComponent,
                       std::source_location where = std::source_location::current())
{
    return Expectation(detail::NearFailure(detail::Of(actual), detail::Of(expected), tolerance, apart),
                       where);
}

/// Each element within `tolerance`; a failure names them m<row><column>.
Expectation ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = kNearTolerance,
                       std::source_location where = std::source_location::current());

/// Each component equal to within four units in the last place, as EXPECT_FLOAT_EQ (a NaN equals nothing).
template <HasComponents T>
Expectation ExpectFloatEq(const T& actual, const T& expected,
                          std::source_location where = std::source_location::current())
{
    return Expectation(detail::FloatEqFailure(detail::Of(actual), detail::Of(expected)), where);
}

/// The two quaternions turn alike, whichever sign each has: |dot(actual, expected)| within `tolerance`
/// of 1. For unit quaternions an angle θ between them gives 1 - cos(θ/2), so 1e-4 allows about 1.6
/// degrees and 1e-6 about 0.16.
Expectation ExpectSameRotation(const Quaternion& actual, const Quaternion& expected,
                               float tolerance = kNearTolerance,
                               std::source_location where = std::source_location::current());

}  // namespace engine::test
