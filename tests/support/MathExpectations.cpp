/*
 * Compares vectors, colours, rectangles, matrices and rotations, and describes a mismatch in one
 * message. The `Of` overloads turn each small type into `Components`, so that a single set of
 * comparisons serves them all. Those comparisons return the failure text, with an empty string
 * meaning a match, and an `Expectation` carries that text until its destructor reports it at the
 * caller's location.
 */
#include "tests/support/MathExpectations.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math/MatrixMath.h"

namespace engine::test
{
namespace
{
using detail::Components;

// `Components` refers to one of these tables, and the order here must match the order of the
// values in the `Of` overloads below.
const char* const kVectorNames[] = {"x", "y", "z", "w"};
const char* const kColourNames[] = {"r", "g", "b", "a"};
const char* const kRectNames[] = {"x", "y", "width", "height"};

// Shortest text that reads back as the same float, so two values that fail to compare equal never print
// alike.
std::string Show(const Components& value)
{
    std::string text = "(";
    for (int i = 0; i < value.count; ++i)
        text += fmt::format("{}{}", i > 0 ? ", " : "", value.values[i]);
    return text + ")";
}

std::string Both(const Components& actual, const Components& expected)
{
    return fmt::format("\n  actual:   {}\n  expected: {}", Show(actual), Show(expected));
}

// Taken in double as EXPECT_NEAR takes it, and shown as a float: its shortest text is short.
float Difference(float actual, float expected)
{
    return static_cast<float>(std::abs(double(actual) - double(expected)));
}

/// "y by 0.5, z by 2": the components that `out` picks, each with its difference.
template <class Out>
std::string ListOut(const Components& actual, const Components& expected, Out out)
{
    std::string list;
    int listed = 0;
    for (int i = 0; i < actual.count; ++i)
    {
        if (!out(actual.values[i], expected.values[i]))
            continue;
        // Counts the components listed, not those visited: if only y and z differ, y still starts
        // the list without a comma.
        list += listed++ > 0 ? ", " : "";
        list += fmt::format("{} by {}", actual.names[i], Difference(actual.values[i], expected.values[i]));
    }
    return list;
}

// As EXPECT_NEAR: the difference taken in double, and a NaN on either side is out.
bool OutOf(float actual, float expected, float tolerance)
{
    return !(std::abs(double(actual) - double(expected)) <= double(tolerance));
}

}  // namespace

namespace detail
{
Components Of(const Vector2& v)
{
    return {"Vector2", kVectorNames, 2, {v.x, v.y}};
}

Components Of(const Vector3& v)
{
    return {"Vector3", kVectorNames, 3, {v.x, v.y, v.z}};
}

Components Of(const Vector4& v)
{
    return {"Vector4", kVectorNames, 4, {v.x, v.y, v.z, v.w}};
}

Components Of(const Color& c)
{
    return {"Color", kColourNames, 4, {c.r, c.g, c.b, c.a}};
}

Components Of(const Rect& r)
{
    return {"Rect", kRectNames, 4, {r.x, r.y, r.width, r.height}};
}

std::string NearFailure(const Components& actual, const Components& expected, float tolerance, Apart apart)
{
    if (apart == Apart::Distance)
    {
        // In float, as glm::length(actual - expected).
        float squared = 0.0f;
        for (int i = 0; i < actual.count; ++i)
        {
            const float difference = actual.values[i] - expected.values[i];
            squared += difference * difference;
        }
        const float distance = std::sqrt(squared);
        // A NaN makes this comparison false and so ends up as a failure.
        if (distance <= tolerance)
            return {};
        return fmt::format("{} is {} from the expected (tolerance {}){}", actual.type, distance, tolerance,
                           Both(actual, expected));
    }
    const std::string out =
        ListOut(actual, expected, [tolerance](float a, float e) { return OutOf(a, e, tolerance); });
    if (out.empty())
        return {};
    return fmt::format("{} differs in {} (tolerance {}){}", actual.type, out, tolerance,
                       Both(actual, expected));
}

std::string FloatEqFailure(const Components& actual, const Components& expected)
{
    // Uses the matcher's own rule, under which NaN equals nothing, not even another NaN.
    const std::string out = ListOut(
        actual, expected, [](float a, float e) { return !::testing::Value(a, ::testing::FloatEq(e)); });
    if (out.empty())
        return {};
    return fmt::format("{} differs in {} (more than 4 units in the last place){}", actual.type, out,
                       Both(actual, expected));
}

}  // namespace detail

Expectation::Expectation(std::string failureText, std::source_location location)
    : failure(std::move(failureText)), where(location)
{
}

// Reports when the object dies, so text gathered in `extra` up to then is part of the message. The
// failure is not fatal: the test carries on after it.
Expectation::~Expectation()
{
    if (failure.empty())
        return;
    const std::string more = extra.GetString();
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << failure << (more.empty() ? "" : "\n") << more;
}

// Checks the elements one by one and names those that are out by row and column, so m03 is row 0,
// column 3. All four rows are printed on failure, to show the elements that differ in their
// context.
Expectation ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance,
                       std::source_location where)
{
    std::string out;
    std::string rows;
    for (int row = 0; row < 4; ++row)
    {
        rows += fmt::format("\n  row {}: actual ({}, {}, {}, {}), expected ({}, {}, {}, {})", row,
                            Element(actual, row, 0), Element(actual, row, 1), Element(actual, row, 2),
                            Element(actual, row, 3), Element(expected, row, 0), Element(expected, row, 1),
                            Element(expected, row, 2), Element(expected, row, 3));
        for (int column = 0; column < 4; ++column)
        {
            const float a = Element(actual, row, column);
            const float e = Element(expected, row, column);
            if (OutOf(a, e, tolerance))
                out += fmt::format("{}m{}{} by {}", out.empty() ? "" : ", ", row, column, Difference(a, e));
        }
    }
    if (out.empty())
        return Expectation({}, where);
    return Expectation(fmt::format("Matrix4x4 differs in {} (tolerance {}){}", out, tolerance, rows), where);
}

// The tolerance applies to |dot|, not to the angle, and is looser than it looks: for unit
// quaternions 1e-6 lets through about 0.16 degrees. Inputs should have unit length, because a
// scaled quaternion moves the dot product away from 1 even when the rotation is the same.
Expectation ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance,
                               std::source_location where)
{
    // q and -q are the same rotation, with dot products of opposite sign.
    const float dot = std::abs(glm::dot(actual, expected));
    if (!OutOf(dot, 1.0f, tolerance))
        return Expectation({}, where);
    // The angle is twice the arc cosine of |dot|: 0.7071 gives 90 degrees. Rounding can push the
    // dot product slightly above 1, where acos gives NaN, hence the cap.
    const float degrees =
        static_cast<float>(2.0 * std::acos(std::min(double(dot), 1.0)) * 180.0 / 3.14159265358979323846);
    return Expectation(fmt::format("rotations differ by {} degrees: |dot| is {}, not within {} of 1"
                                   "\n  actual (w, x, y, z):   ({}, {}, {}, {})"
                                   "\n  expected (w, x, y, z): ({}, {}, {}, {})",
                                   degrees, dot, tolerance, actual.w, actual.x, actual.y, actual.z,
                                   expected.w, expected.x, expected.y, expected.z),
                       where);
}

}  // namespace engine::test
