/*
 * Checks SplineGeometry, which bakes nodes and settings into a curve that can be queried by
 * distance. Three coordinates recur: raw, even over the segments; param, from 0 to 1 and even over
 * arc length; and offset, which is param times the length. The first tests cover lengths,
 * conversions between these, and orientations; the later ones cover the search for the param
 * closest to a point or ray, then bad input. References are computed apart from the baked table
 * where possible, by dense sampling or a simpler search, and most tolerances scale with the length
 * because rounding does.
 */
#include "engine/spline/SplineGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "tests/engine/spline/SplineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::CirclePoints;
using test::ExpectSameRotation;
using test::LogCapture;
using test::PointsAt;
using test::SettingsFor;

constexpr SplineInterpolationMode kAllModes[] = {
    SplineInterpolationMode::Hermite, SplineInterpolationMode::Bezier, SplineInterpolationMode::BSpline,
    SplineInterpolationMode::Linear};

const std::vector<Vector3> kWave = {
    {0.0f, 0.0f, 0.0f},  {3.0f, 1.0f, 2.0f},   {6.0f, -1.0f, 1.0f}, {9.0f, 2.0f, 4.0f},
    {12.0f, 0.0f, 2.0f}, {14.0f, -2.0f, 6.0f}, {17.0f, 1.0f, 5.0f},
};

// The control points are a temporary that is gone once Bake returns, so later queries on the
// geometry must not depend on them.
SplineGeometry Baked(const std::vector<Vector3>& positions, const SplineSettings& settings)
{
    SplineGeometry geometry;
    geometry.Bake(PointsAt(positions), settings);
    return geometry;
}

/// Arc length by a dense sum of chords, in double, as the reference the table is checked against. The
/// sample count is a multiple of every segment count used here, so that no chord cuts a linear corner.
class DenseArcLength
{
public:
    // The default of 42000 divides evenly by 6 and 7, the segment counts of kWave open and closed,
    // and by 2 and 3, its counts as a Bezier. Each corner then falls on a sample.
    explicit DenseArcLength(const SplineCurve& curve, int samples = 42000) : samples(samples)
    {
        cumulative.push_back(0.0);
        Vector3 previous = curve.GetPoint(0.0f);
        for (int k = 1; k <= samples; ++k)
        {
            // Divides in double and narrows once, so the raw value is the nearest float to k /
            // samples. The sum is in double too, since tens of thousands of small float additions
            // would drift.
            const Vector3 point = curve.GetPoint(static_cast<float>(static_cast<double>(k) / samples));
            cumulative.push_back(cumulative.back() + glm::distance(point, previous));
            previous = point;
        }
    }
    double Length() const { return cumulative.back(); }
    // Interpolates between the two samples around raw, which must lie in 0..1. At raw = 1 the
    // scaled value is 42000; the cap makes k 41999 and the fraction 1, which yields the last entry
    // without reading past it.
    double OffsetAtRaw(float raw) const
    {
        const double scaled = static_cast<double>(raw) * samples;
        const int k = std::min(static_cast<int>(scaled), samples - 1);
        return cumulative[k] + (scaled - k) * (cumulative[k + 1] - cumulative[k]);
    }

private:
    int samples = 0;
    std::vector<double> cumulative;
};

// Measures the best distance among 100001 evenly spaced params from start to end. As only samples
// are tried, the result is never below the true minimum, apart from rounding.
float DenseClosestDistance(const SplineGeometry& geometry, const Vector3& point, float start, float end)
{
    float best = std::numeric_limits<float>::max();
    const int samples = 100000;
    for (int k = 0; k <= samples; ++k)
    {
        const float param = start + (end - start) * static_cast<float>(k) / samples;
        best = std::min(best, glm::distance(geometry.GetPointAtParam(param), point));
    }
    return best;
}

TEST(SplineGeometry, StraightLengthIsExact)
{
    // Five nodes two units apart along a diagonal line.
    const Vector3 direction = glm::normalize(Vector3(1.0f, 2.0f, -2.0f));
    std::vector<Vector3> line;
    for (int i = 0; i < 5; ++i)
        line.push_back(direction * (2.0f * static_cast<float>(i)));
    // Four gaps of 2 give 8. The B-spline loses a sixth of a gap, 1/3, at each end, so 8 - 2/3,
    // about 7.333, is expected.
    struct Case
    {
        SplineInterpolationMode mode;
        float length;
    };
    const Case cases[] = {
        {SplineInterpolationMode::Linear, 8.0f},
        {SplineInterpolationMode::Hermite, 8.0f},
        // One full segment on nodes 0..3, then a short one to node 4.
        {SplineInterpolationMode::Bezier, 8.0f},
        // A B-spline starts and ends a sixth of a step inside its end nodes.
        {SplineInterpolationMode::BSpline, 8.0f - 2.0f * 2.0f / 6.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const SplineGeometry geometry = Baked(line, SettingsFor(c.mode));
        EXPECT_NEAR(geometry.GetLength(), c.length, 1e-5f * c.length);
        EXPECT_FLOAT_EQ(geometry.GetInverseLength(), 1.0f / geometry.GetLength());
        EXPECT_TRUE(geometry.Validate());
    }
}

TEST(SplineGeometry, ClosedPolygonLengthIsExact)
{
    const int sides = 12;
    const float radius = 10.0f;
    SplineGeometry geometry;
    geometry.Bake(CirclePoints(sides, radius), SettingsFor(SplineInterpolationMode::Linear, true));
    // Each side is a chord of 2 * radius * sin(pi / sides), here about 5.176, so twelve of them
    // make about 62.12, a little short of the circle's 62.83.
    const double exact = sides * 2.0 * radius * std::sin(std::numbers::pi / sides);
    EXPECT_NEAR(geometry.GetLength(), exact, 1e-5 * exact);
}

TEST(SplineGeometry, HermiteCircleMatchesCircumference)
{
    // 64 Catmull-Rom nodes on a circle stray from it by about 2e-6 of the radius, so the length and
    // every point along it are held to 1e-5 (relative), and the param to 1e-4 of a turn.
    const float radius = 10.0f;
    SplineGeometry geometry;
    geometry.Bake(CirclePoints(64, radius), SettingsFor(SplineInterpolationMode::Hermite, true));
    const double circumference = 2.0 * std::numbers::pi * radius;
    EXPECT_NEAR(geometry.GetLength(), circumference, 1e-5 * circumference);
    // 200 params over 64 segments fall mostly between nodes, where a mismatch between the curve
    // and an even spacing would show.
    for (int k = 0; k < 200; ++k)
    {
        const float param = static_cast<float>(k) / 200.0f;
        const Vector3 point = geometry.GetPointAtParam(param);
        EXPECT_NEAR(glm::length(point), radius, 1e-5f * radius) << param;
        double turn = std::atan2(point.z, point.x) / (2.0 * std::numbers::pi);
        // atan2 gives angles from -pi to pi, so the second half of the circle comes out negative:
        // param 0.75 reads as -0.25 and becomes 0.75. The small margin keeps a rounding error just
        // below zero at param 0 from turning into almost 1.
        if (turn < -1e-3)
            turn += 1.0;
        EXPECT_NEAR(turn, param, 1e-4) << param;
    }
}

TEST(SplineGeometry, OffsetAndParamRoundTrip)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        for (bool closed : {false, true})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " closed " << closed);
            const SplineGeometry geometry = Baked(kWave, SettingsFor(mode, closed));
            const DenseArcLength dense(geometry.GetCurve());
            const float length = geometry.GetLength();
            EXPECT_NEAR(length, dense.Length(), 1e-5 * dense.Length());
            for (int k = 0; k <= 100; ++k)
            {
                const float offset = length * static_cast<float>(k) / 100.0f;
                const float param = offset * geometry.GetInverseLength();
                const float raw = geometry.ParamToRaw(param);
                // On a closed spline the full length wraps to the start, so its param comes back
                // as 0 and not 1. This round trip is left out there, and the offset expected below
                // is 0.
                if (!(closed && k == 100))
                {
                    EXPECT_NEAR(geometry.RawToParam(raw), param, 1e-5f) << offset;
                }
                // The point at an offset lies that far along the curve.
                EXPECT_NEAR(dense.OffsetAtRaw(raw), closed && k == 100 ? 0.0 : offset, 1e-4 * length)
                    << offset;
                EXPECT_NEAR(glm::distance(geometry.GetPointAtOffset(offset), geometry.GetPointAtParam(param)),
                            0.0f, 1e-4f);
            }
        }
    }
}

TEST(SplineGeometry, FinerAccuracySpacesParamsMoreEvenly)
{
    // Measures how far the point at an evenly spaced offset really lies from that offset. The true
    // distance is summed over the curve's own raw, which does not go through the table being
    // judged.
    auto worstOffsetError = [](int accuracy)
    {
        SplineSettings settings = SettingsFor(SplineInterpolationMode::Hermite);
        settings.interpolationAccuracy = accuracy;
        const SplineGeometry geometry = Baked(kWave, settings);
        const DenseArcLength dense(geometry.GetCurve());
        double worst = 0.0;
        for (int k = 0; k <= 500; ++k)
        {
            const float offset = geometry.GetLength() * static_cast<float>(k) / 500.0f;
            const double actual =
                dense.OffsetAtRaw(geometry.ParamToRaw(offset * geometry.GetInverseLength()));
            worst = std::max(worst, std::abs(actual - offset));
        }
        return worst;
    };
    // The nodes are the same in both calls, so only the accuracy setting can account for the
    // difference between the two errors.
    const double coarse = worstOffsetError(1);
    const double fine = worstOffsetError(64);
    EXPECT_LT(fine, coarse / 10.0);
    EXPECT_LT(fine, 1e-4);
}

TEST(SplineGeometry, ClosedSplineStartAndLengthAreOnePlace)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        const SplineGeometry geometry = Baked(kWave, SettingsFor(mode, true));
        const float length = geometry.GetLength();
        // Exact equality, because the full length is wrapped to the very same place and not merely
        // evaluated near it.
        EXPECT_EQ(geometry.GetPointAtOffset(0.0f), geometry.GetPointAtOffset(length));
        const Quaternion start = geometry.GetOrientationAtOffset(0.0f);
        const Quaternion end = geometry.GetOrientationAtOffset(length);
        ExpectSameRotation(start, end, 1e-5f);
        EXPECT_FLOAT_EQ(geometry.NormaliseParam(1.0f), 0.0f);
        // Whole turns are taken away or added: -0.25 + 1 = 0.75 and 2.25 - 2 = 0.25. The result
        // lies in 0 up to but not including 1, which is why 1 became 0 above.
        EXPECT_NEAR(geometry.NormaliseParam(-0.25f), 0.75f, 1e-6f);
        EXPECT_NEAR(geometry.NormaliseParam(2.25f), 0.25f, 1e-6f);
        EXPECT_NEAR(glm::distance(geometry.GetPointAtOffset(length + 1.0f), geometry.GetPointAtOffset(1.0f)),
                    0.0f, 1e-4f);
    }
}

TEST(SplineGeometry, OpenSplineClampsParams)
{
    const SplineGeometry geometry = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite));
    // An open spline stops at its ends where a closed one would wrap, so 1.5 is the end and not
    // 0.5. A Hermite curve passes through its end nodes, so the points there match exactly.
    EXPECT_EQ(geometry.NormaliseParam(1.5f), 1.0f);
    EXPECT_EQ(geometry.NormaliseParam(-0.5f), 0.0f);
    EXPECT_EQ(geometry.GetPointAtParam(1.5f), kWave.back());
    EXPECT_EQ(geometry.GetPointAtParam(-0.5f), kWave.front());
}

TEST(SplineGeometry, NodeParamsAscendAndFindTheirNodes)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        for (bool closed : {false, true})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " closed " << closed);
            const SplineGeometry geometry = Baked(kWave, SettingsFor(mode, closed));
            EXPECT_EQ(geometry.GetNodeParam(0), 0.0f);
            for (int i = 0; i < static_cast<int>(kWave.size()); ++i)
            {
                if (i > 0)
                {
                    EXPECT_GT(geometry.GetNodeParam(i), geometry.GetNodeParam(i - 1)) << i;
                }
                // Where the curve runs through a node, the node's param finds it.
                const bool onCurve = mode == SplineInterpolationMode::Hermite ||
                                     mode == SplineInterpolationMode::Linear ||
                                     (mode == SplineInterpolationMode::Bezier && i % 3 == 0);
                if (onCurve)
                {
                    EXPECT_NEAR(glm::distance(geometry.GetPointAtParam(geometry.GetNodeParam(i)), kWave[i]),
                                0.0f, 1e-4f)
                        << i;
                }
            }
            // When closed, one more stretch leads from the last node back to the first, so its
            // param must stay below 1. When open, the last node is the end and has to be exactly
            // 1.
            const float last = geometry.GetNodeParam(static_cast<int>(kWave.size()) - 1);
            EXPECT_TRUE(closed ? last < 1.0f : last == 1.0f) << last;
        }
    }
}

TEST(SplineGeometry, OrientationFollowsTangentWithoutRoll)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        const SplineGeometry geometry = Baked(kWave, SettingsFor(mode));
        for (int k = 1; k < 100; ++k)
        {
            // The shift moves the samples off the round hundredths. The last is 0.993, so the
            // small steps ahead and back below stay inside the curve and are not clamped.
            const float param = static_cast<float>(k) / 100.0f + 0.003f;
            const Vector3 tangent = geometry.GetTangentAtParam(param);
            EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
            // Linear corners have no tangent to compare with.
            const bool nearCorner =
                mode == SplineInterpolationMode::Linear &&
                std::any_of(kWave.begin(), kWave.end(),
                            [&](const Vector3& node)
                            { return glm::distance(node, geometry.GetPointAtParam(param)) < 0.1f; });
            if (!nearCorner)
            {
                // The direction of travel is taken from two nearby points, independently of the
                // tangent being checked.
                const Vector3 ahead =
                    geometry.GetPointAtParam(param + 1e-3f) - geometry.GetPointAtParam(param - 1e-3f);
                EXPECT_GT(glm::dot(tangent, glm::normalize(ahead)), 0.999f) << param;
            }

            // Local +Z is the travel direction, +X is right and +Y is up.
            const Quaternion rotation = geometry.GetOrientationAtParam(param);
            EXPECT_NEAR(glm::distance(rotation * Vector3(0, 0, 1), tangent), 0.0f, 1e-5f) << param;
            // No roll: right stays level and up stays on the world-up side.
            EXPECT_NEAR((rotation * Vector3(1, 0, 0)).y, 0.0f, 1e-5f) << param;
            EXPECT_GT((rotation * Vector3(0, 1, 0)).y, 0.0f) << param;
        }
    }
}

TEST(SplineGeometry, OrientationAlongTheNormalPitchesFromForward)
{
    struct Case
    {
        std::vector<Vector3> nodes;
        Vector3 normal;
        Vector3 forward;
        Vector3 up;
    };
    // In the first two cases the path runs along the normal, so the normal cannot define up. The
    // rotation is instead a pitch of a quarter turn from facing +Z with +Y up: upwards, forward
    // becomes +Y and up becomes -Z; downwards, they become -Y and +Z.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 10, 0}}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}},
        {{{0, 10, 0}, {0, 0, 0}}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
        // A spline's own normal is the up it keeps.
        {{{0, 0, 0}, {0, 0, 10}}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {{{0, 0, 0}, {0, 0, 10}}, {0, -1, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        SplineSettings settings = SettingsFor(SplineInterpolationMode::Linear);
        settings.normal = c.normal;
        const Quaternion rotation = Baked(c.nodes, settings).GetOrientationAtParam(0.5f);
        EXPECT_NEAR(glm::distance(rotation * Vector3(0, 0, 1), c.forward), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(rotation * Vector3(0, 1, 0), c.up), 0.0f, 1e-5f);
    }
}

TEST(SplineGeometry, StandingStillKeepsASaneOrientation)
{
    // Zero tension stops the curve on each node: the orientation there follows its segment.
    SplineSettings stopping = SettingsFor(SplineInterpolationMode::Hermite);
    // With zero tension the derivative vanishes at the nodes, so normalising it would divide by
    // zero. The ends must take the direction of their segments: +X for the first and +Z for the
    // last.
    stopping.tension = 0.0f;
    const SplineGeometry stops = Baked({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}, stopping);
    EXPECT_NEAR(glm::distance(stops.GetTangentAtParam(0.0f), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(stops.GetTangentAtParam(1.0f), Vector3(0, 0, 1)), 0.0f, 1e-5f);

    // Every node in one place: the nodes' rotation, without its roll.
    std::vector<SplineControlPoint> heap(3);
    // The yaw of 90 degrees turns forward from +Z to +X and must survive, while the roll of 30
    // must not, so up is expected to be exactly vertical.
    for (SplineControlPoint& point : heap)
        point.rotation = QuaternionFromEuler(Vector3(0.0f, 90.0f, 30.0f));
    SplineGeometry still;
    still.Bake(heap, SplineSettings{});
    EXPECT_EQ(still.GetLength(), 0.0f);
    // The inverse of a zero length is defined as 0, so multiplying an offset by it gives param 0
    // and not infinity or NaN.
    EXPECT_EQ(still.GetInverseLength(), 0.0f);
    const Quaternion rotation = still.GetOrientationAtParam(0.5f);
    EXPECT_NEAR(glm::distance(rotation * Vector3(0, 0, 1), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rotation * Vector3(0, 1, 0), Vector3(0, 1, 0)), 0.0f, 1e-5f);

    SplineGeometry empty;
    empty.Bake({}, SplineSettings{});
    EXPECT_EQ(empty.GetPointAtParam(0.3f), Vector3(0.0f));
    ExpectSameRotation(empty.GetOrientationAtParam(0.3f), QuaternionIdentity(), 1e-6f);
    // With nothing to search the answer is 0, still a valid param.
    EXPECT_EQ(empty.GetClosestParam(Vector3(1.0f)), 0.0f);
    EXPECT_TRUE(empty.Validate());
}

TEST(SplineGeometry, ClosestParamMatchesDenseSampling)
{
    const Vector3 queries[] = {{1, 3, 0},  {5, -4, 2}, {9, 2, 9},   {15, 0, 3},
                               {-3, 0, 0}, {20, 4, 4}, {7, 0, 1.5f}};
    for (SplineInterpolationMode mode : {SplineInterpolationMode::Hermite, SplineInterpolationMode::Bezier})
    {
        const SplineGeometry geometry = Baked(kWave, SettingsFor(mode));
        const float length = geometry.GetLength();
        for (const Vector3& query : queries)
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " query " << query.x << ","
                                            << query.y << "," << query.z);
            const float reference = DenseClosestDistance(geometry, query, 0.0f, 1.0f);
            for (int iterations : {1, 2, 3})
            {
                SCOPED_TRACE(iterations);
                const float param = geometry.GetClosestParam(query, iterations, 0.0f, 1.0f, 0.01f);
                const float distance = glm::distance(geometry.GetPointAtParam(param), query);
                EXPECT_GE(param, 0.0f);
                EXPECT_LE(param, 1.0f);
                // Each refinement narrows the answer tenfold, so it lies within length * step / 10^iterations
                // along the curve of the nearest point; the dense reference is itself 1e-5 of the length off.
                const float bound = length * 0.01f / std::pow(10.0f, static_cast<float>(iterations));
                EXPECT_LE(distance, reference + bound);
                // The answer cannot beat the true minimum. It may undercut the sampled reference
                // only by that reference's own error.
                EXPECT_GE(distance, reference - 1e-5f * length);
                // A Hermite spline is smooth, so its nearest points are, too, and the last step lands on
                // them.
                if (mode == SplineInterpolationMode::Hermite && iterations >= 2)
                {
                    EXPECT_NEAR(distance, reference, 2e-5f);
                }
            }
            // Without refinement the answer is one of the samples.
            const float sampled = geometry.GetClosestParam(query, 0, 0.0f, 1.0f, 0.01f);
            // With a step of 0.01 from 0, the samples are at 0, 0.01, 0.02 and so on, so a hundred
            // times the answer must be a whole number.
            EXPECT_NEAR(sampled * 100.0f, std::round(sampled * 100.0f), 1e-3f);
        }
    }
}

// The closest-param search as it was before it bounded the curve by arc length: samples every step, each
// refinement ten times finer around the best, and a last parabola step. The reference for the
// search that replaced it, which must be as close on any curve.
float StepwiseClosestParam(const SplineGeometry& geometry, const Vector3& point, int iterations, float start,
                           float end, float step)
{
    // Squared distances rank the same as distances, and the parabola step below relies on them,
    // since near a minimum the square is close to a parabola.
    auto squared = [&](float param)
    {
        const Vector3 d = geometry.GetPointAtParam(param) - point;
        return glm::dot(d, d);
    };
    // The samples every step are still what the search answers without refinement.
    float best = geometry.GetClosestParam(point, 0, start, end, step);
    float bestDistance = squared(best);
    auto consider = [&](float param)
    {
        const float distance = squared(param);
        // Strictly closer, so on a tie the earlier candidate stays.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = param;
        }
    };
    // The nearest point is taken to lie within one bracket on either side of the best sample. Each
    // pass makes that bracket ten times smaller.
    float bracket = step;
    for (int iteration = 0; iteration < iterations; ++iteration)
    {
        const float fine = bracket / 10.0f;
        // Held fixed during the pass, because consider may move best, and the grid must not shift
        // under the loop.
        const float centre = best;
        // Tries 9 points on each side. With a step of 0.01 and a best of 0.35 that is 0.341 to
        // 0.359 by 0.001; offset 0 is already known, and offsets of 10 would be the neighbours
        // already sampled.
        for (int k = -9; k < 10; ++k)
        {
            const float param = centre + static_cast<float>(k) * fine;
            if (k != 0 && param >= start && param <= end)
                consider(param);
        }
        bracket = fine;
    }
    // The parabola needs a value on each side, so it is skipped when either neighbour would fall
    // outside the window.
    if (iterations > 0 && best - bracket >= start && best + bracket <= end)
    {
        const float before = squared(best - bracket);
        const float after = squared(best + bracket);
        const float curvature = before - 2.0f * bestDistance + after;
        // Only an upward-opening parabola has a minimum. The test also rules out dividing by zero
        // where the distance is flat.
        if (curvature > 0.0f)
        {
            // The vertex of the parabola through the three values. With 5 before, 2 at the best
            // and 3 after, the curvature is 4 and the shift is 0.5 * (5 - 3) / 4 = 0.25 of the
            // bracket, towards the lower side.
            const float shift = 0.5f * bracket * (before - after) / curvature;
            // A vertex outside the bracket is an extrapolation and is dropped. One inside still
            // has to prove closer in consider.
            if (std::abs(shift) < bracket)
                consider(best + shift);
        }
    }
    return best;
}

// Random curves of every kind, open and closed, and random points near and far, over the whole curve
// and in windows: the answer is never farther from the point than the stepwise search's by more than
// 1e-5 of the curve's length, and it stays in its window.
TEST(SplineGeometry, ClosestParamIsAsCloseAsTheStepwiseSearchOnRandomCurves)
{
    // A fixed seed makes the same curves and points return on each run of a build, so a failure
    // can be repeated.
    std::mt19937 random(1729);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int queries = 0;
    for (SplineInterpolationMode mode : kAllModes)
    {
        for (bool closed : {false, true})
        {
            for (int curveIndex = 0; curveIndex < 12; ++curveIndex)
            {
                std::vector<Vector3> positions;
                // Gives 3 to 11 nodes, so Bezier curves with complete and incomplete last segments
                // are both covered.
                const int nodes = 3 + curveIndex % 9;
                for (int i = 0; i < nodes; ++i)
                    positions.push_back(
                        Vector3(coordinate(random), 0.3f * coordinate(random), coordinate(random)));
                const SplineGeometry geometry = Baked(positions, SettingsFor(mode, closed));
                const float length = geometry.GetLength();
                for (int q = 0; q < 24; ++q)
                {
                    // Near the curve (or on it) for most queries, anywhere around it for the rest.
                    const float spread =
                        q % 4 == 0 ? 0.0f : (q % 4 == 1 ? 0.5f : (q % 4 == 2 ? 3.0f : 25.0f));
                    // A spread of 0 leaves the point on the curve, where the true distance is 0.
                    // Otherwise each axis moves by up to half the spread, so 25 means as much as
                    // 12.5 either way.
                    const Vector3 point =
                        geometry.GetPointAtParam(unit(random)) +
                        spread * Vector3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f);
                    float start = 0.0f;
                    float end = 1.0f;
                    // Every third query gets a window 0.05 to 0.35 wide. On a closed spline it may
                    // start as low as -0.3 and so cross the seam; on an open one it may reach past
                    // 1.
                    if (q % 3 == 2)
                    {
                        start = unit(random) * 0.8f - (closed ? 0.3f : 0.0f);
                        end = start + 0.05f + 0.3f * unit(random);
                    }
                    for (int iterations : {1, 2, 3})
                    {
                        SCOPED_TRACE(testing::Message()
                                     << "mode " << static_cast<int>(mode) << " closed " << closed << " curve "
                                     << curveIndex << " query " << q << " window " << start << ".." << end
                                     << " iterations " << iterations);
                        const float param = geometry.GetClosestParam(point, iterations, start, end, 0.01f);
                        // On an open spline the params past 1 are all the end point, so the
                        // reference search is cut at 1. On a closed one they are real places
                        // beyond the seam and stay in.
                        const float stepwise = StepwiseClosestParam(
                            geometry, point, iterations, start, closed ? end : std::min(end, 1.0f), 0.01f);
                        EXPECT_GE(param, start);
                        EXPECT_LE(param, end);
                        // Compares distances and not params, because two far-apart params can be
                        // equally near, and either is a right answer.
                        EXPECT_LE(glm::distance(geometry.GetPointAtParam(param), point),
                                  glm::distance(geometry.GetPointAtParam(stepwise), point) + 1e-5f * length);
                        ++queries;
                    }
                }
            }
        }
    }
    // Guards against the loops being cut down until they check nothing. As written they make 4 * 2
    // * 12 * 24 * 3 = 6912 checks.
    EXPECT_GT(queries, 1000);
}

// The search reads points baked with the table: baked again on other nodes, it answers for the new
// curve. A long curve of fine samples (many samples under each of the search's balls) is searched as well
// as a short one.
TEST(SplineGeometry, ClosestParamFollowsARebakeAndLongCurves)
{
    std::mt19937 random(4242);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    SplineGeometry geometry = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite));
    const Vector3 query = geometry.GetPointAtParam(0.3f) + Vector3(0.0f, 0.4f, 0.0f);
    // Found before the second bake, as the param the moved curve has to reproduce.
    const float before = geometry.GetClosestParam(query);
    std::vector<Vector3> moved = kWave;
    // Moving every node by the same amount changes no length, so the same param must answer for
    // the equally moved query. Points left over from the first bake would be 5 units off and give
    // a different one.
    for (Vector3& position : moved)
        position += Vector3(0.0f, 5.0f, 0.0f);
    geometry.Bake(PointsAt(moved), SettingsFor(SplineInterpolationMode::Hermite));
    const Vector3 movedQuery = query + Vector3(0.0f, 5.0f, 0.0f);
    EXPECT_NEAR(geometry.GetClosestParam(movedQuery), before, 1e-5f);
    EXPECT_NEAR(glm::distance(geometry.GetPointAtParam(geometry.GetClosestParam(movedQuery)), movedQuery),
                DenseClosestDistance(geometry, movedQuery, 0.0f, 1.0f), 1e-4f);

    // A coil of radius 4 that drifts 0.5 along x per node. A turn takes about 21 nodes, so
    // neighbouring turns lie only some 10 units apart and compete for the nearest point.
    std::vector<Vector3> winding;
    for (int i = 0; i < 120; ++i)
    {
        const float t = static_cast<float>(i);
        winding.push_back(Vector3(4.0f * std::cos(0.3f * t) + 0.5f * t, 2.0f * std::sin(0.7f * t),
                                  4.0f * std::sin(0.3f * t)));
    }
    SplineSettings fine = SettingsFor(SplineInterpolationMode::Hermite);
    fine.interpolationAccuracy = 64;
    const SplineGeometry longCurve = Baked(winding, fine);
    for (int q = 0; q < 40; ++q)
    {
        const Vector3 point = longCurve.GetPointAtParam(unit(random)) +
                              3.0f * Vector3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f);
        const float param = longCurve.GetClosestParam(point);
        // Only an upper bound is needed: the search may do better than the samples, but not worse
        // by more than the tolerance.
        EXPECT_LE(glm::distance(longCurve.GetPointAtParam(param), point),
                  DenseClosestDistance(longCurve, point, 0.0f, 1.0f) + 1e-5f * longCurve.GetLength())
            << "query " << q;
    }
}

TEST(SplineGeometry, ClosestParamKeepsToItsWindow)
{
    const SplineGeometry open = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite));
    // The nearest point overall is close to 0.8, which the first window excludes, so a search that
    // ignored its window would be caught.
    const Vector3 nearTheEnd = open.GetPointAtParam(0.8f) + Vector3(0.0f, 0.5f, 0.0f);
    const float inWindow = open.GetClosestParam(nearTheEnd, 2, 0.2f, 0.4f, 0.01f);
    EXPECT_GE(inWindow, 0.2f);
    EXPECT_LE(inWindow, 0.4f);
    EXPECT_NEAR(glm::distance(open.GetPointAtParam(inWindow), nearTheEnd),
                DenseClosestDistance(open, nearTheEnd, 0.2f, 0.4f), 1e-4f);
    // A reversed window is the same window; one reaching past the end is cut at it.
    EXPECT_EQ(open.GetClosestParam(nearTheEnd, 2, 0.4f, 0.2f, 0.01f), inWindow);
    // The reference covers 0.7 to 1 only, since an open spline has nothing beyond its end.
    const float pastTheEnd = open.GetClosestParam(nearTheEnd, 2, 0.7f, 1.3f, 0.01f);
    EXPECT_NEAR(glm::distance(open.GetPointAtParam(pastTheEnd), nearTheEnd),
                DenseClosestDistance(open, nearTheEnd, 0.7f, 1.0f), 1e-4f);
    // Here the nearest place is around the end, where params from 1 to 1.5 would all give the same
    // point. The answer must still be a param of the curve.
    EXPECT_LE(open.GetClosestParam(open.GetPointAtParam(1.0f) + Vector3(5, 0, 0), 2, 0.9f, 1.5f, 0.01f),
              1.0f);
    // A window one step wide, as used to pin the edge of an area.
    EXPECT_NEAR(open.GetClosestParam(open.GetPointAtParam(0.537f), 2, 0.53f, 0.54f, 0.01f), 0.537f, 1e-4f);

    // A closed spline's window may run across the seam, and the answer stays in the window.
    const SplineGeometry closed = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite, true));
    // Param 0.97 is the same place as -0.03, and only the latter lies between -0.1 and 0.1. The
    // search returns it as it is, so a caller who wants 0..1 has to normalise it, as done below.
    const float acrossSeam = closed.GetClosestParam(closed.GetPointAtParam(0.97f), 2, -0.1f, 0.1f, 0.01f);
    EXPECT_NEAR(acrossSeam, -0.03f, 1e-4f);
    EXPECT_NEAR(closed.NormaliseParam(acrossSeam), 0.97f, 1e-4f);
}

TEST(SplineGeometry, ClosestParamToRayMatchesDenseSampling)
{
    const SplineGeometry geometry = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite));
    struct Case
    {
        Vector3 origin;
        Vector3 direction;
    };
    const Vector3 target = geometry.GetPointAtParam(0.63f);
    const Case cases[] = {
        // Straight down onto a point of the spline, from far above.
        {target + Vector3(0, 50, 0), {0, -1, 0}},
        {Vector3(-10, 5, -10), glm::normalize(Vector3(1, -0.2f, 0.8f))},
        // Pointing away: the origin is the nearest point of the ray.
        {Vector3(8, 6, 3), {0, 1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        // Distance to a ray and not to a line: the position along it is held at 0 or more, so for
        // points behind the origin the origin itself is nearest. It expects a direction of unit
        // length.
        auto rayDistance = [&c](const Vector3& point)
        {
            const Vector3 v = point - c.origin;
            const float along = std::max(0.0f, glm::dot(v, c.direction));
            return glm::length(v - along * c.direction);
        };
        float reference = std::numeric_limits<float>::max();
        for (int k = 0; k <= 100000; ++k)
            reference =
                std::min(reference, rayDistance(geometry.GetPointAtParam(static_cast<float>(k) / 100000.0f)));
        // Any length of direction will do.
        const float param = geometry.GetClosestParamToRay(c.origin, c.direction * 3.0f, 3, 0.0f, 1.0f, 0.01f);
        EXPECT_NEAR(rayDistance(geometry.GetPointAtParam(param)), reference, 1e-4f);
    }
    // The ray passes through the target, so the distance there is 0 and the param itself can be
    // checked.
    EXPECT_NEAR(geometry.GetClosestParamToRay(target + Vector3(0, 50, 0), {0, -1, 0}, 3, 0.0f, 1.0f, 0.01f),
                0.63f, 1e-4f);
}

// Hard places for a closest-point search, each against a brute-force walk of the curve: the answer is
// never farther from the query than the walk's nearest point by more than 1e-5 of the length. The walk
// takes both the curve's own raw steps and evenly spaced params, so neither the arc-length table nor the
// search's samples are its only reference.
TEST(SplineGeometry, ClosestParamMatchesBruteForceInHardPlaces)
{
    // A query given only as a point covers the whole curve. The zero direction marks it as a point
    // search.
    struct Query
    {
        Vector3 point;
        float start = 0.0f;
        float end = 1.0f;
        /// A ray from `point` along this, when not zero.
        Vector3 direction = Vector3(0.0f);
    };
    struct Case
    {
        const char* what;
        SplineInterpolationMode mode;
        bool closed;
        std::vector<Vector3> nodes;
        std::vector<Query> queries;
    };
    // Two nearly parallel runs 0.2 to 0.4 apart, joined by a bend only 0.2 wide, so places far
    // apart in param are almost equally near a query.
    const std::vector<Vector3> hairpin = {{0, 0, 0}, {5, 0, 0}, {5.05f, 0, 0.2f}, {0, 0, 0.4f}};
    // Two straight runs at z = 0 and z = 4 joined at one end. The point (5, 0, 2) is midway
    // between them, and the windows 0 to 0.4 and 0.6 to 1 each leave one run to find.
    const std::vector<Vector3> arms = {{0, 0, 0}, {10, 0, 0}, {12, 0, 2}, {10, 0, 4}, {0, 0, 4}};
    // The inner query points are chosen to sit on the difficulty. In the cusp case the derivative
    // vanishes halfway through the segment, at x = (0 + 3 * 3 + 3 * 0 + 3) / 8 = 1.5 and z = (0 +
    // 3 * 3 + 3 * 3 + 0) / 8 = 2.25, and the first query is that very point.
    const Case cases[] = {
        {"beyond both ends of an open curve",
         SplineInterpolationMode::Hermite,
         false,
         kWave,
         {{{-3, 0, 0}}, {{-0.5f, 0.2f, -0.1f}}, {{20, 1, 5}}, {{17.2f, 1, 5.1f}}, {{0, 0, 0}}, {{17, 1, 5}}}},
        {"a hairpin bend tighter than the query's distance",
         SplineInterpolationMode::Hermite,
         false,
         hairpin,
         {{{5.0f, 0, 0.2f}},
          {{4.9f, 0, 0.2f}},
          {{5.2f, 0, 0.2f}},
          {{4.0f, 0, 0.2f}},
          {{5.02f, 0.05f, 0.19f}}}},
        {"a linear path that turns straight back",
         SplineInterpolationMode::Linear,
         false,
         {{0, 0, 0}, {5, 0, 0}, {1, 0, 0}},
         {{{5.5f, 0, 0}}, {{3, 0.5f, 0}}, {{5, 1, 0}}, {{0.5f, 0, 0}}}},
        {"a Bezier segment with a cusp",
         SplineInterpolationMode::Bezier,
         false,
         {{0, 0, 0}, {3, 0, 3}, {0, 0, 3}, {3, 0, 0}},
         {{{1.5f, 0, 2.25f}}, {{1.5f, 0, 2.6f}}, {{1.5f, 0, 1.0f}}, {{1.5f, 1.0f, 2.3f}}}},
        {"a Bezier loop whose parts cross",
         SplineInterpolationMode::Bezier,
         false,
         {{0, 0, 0}, {4, 0, 4}, {-1, 0, 4}, {3, 0, 0}},
         {{{1.5f, 0, 1.7f}}, {{1.5f, 0, 2.0f}}, {{1.5f, 0.3f, 3.2f}}}},
        {"nodes on top of each other inside a curve",
         SplineInterpolationMode::Hermite,
         false,
         {{0, 0, 0}, {3, 0, 1}, {3, 0, 1}, {3, 0, 1}, {6, 0, 0}},
         {{{3, 0.5f, 1}}, {{3, 0, 1.5f}}, {{2.9f, 0, 0.9f}}}},
        {"a B-spline through a triple node",
         SplineInterpolationMode::BSpline,
         false,
         {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 4}},
         {{{4.2f, 0, -0.2f}}, {{3.5f, 0, 0.5f}}, {{4, 1, 0}}}},
        {"a point as near two arms as each other",
         SplineInterpolationMode::Hermite,
         false,
         arms,
         {{{5, 0, 2}}, {{0, 0, 2}}, {{5, 3, 2}}, {{5, 0, 2}, 0.0f, 0.4f}, {{5, 0, 2}, 0.6f, 1.0f}}},
        {"the middle of a closed circle, as near every point",
         SplineInterpolationMode::Hermite,
         true,
         {{4, 0, 0}, {0, 0, 4}, {-4, 0, 0}, {0, 0, -4}},
         {{{0, 0, 0}}, {{0, 2, 0}}, {{0.01f, 0, 0}}, {{0, 0, 0}, 0.9f, 1.3f}}},
        {"points far from the curve",
         SplineInterpolationMode::Hermite,
         false,
         kWave,
         {{{1000, 500, -800}}, {{-600, -40, 0}}, {{8, 2000, 3}}}},
        {"rays past, at and away from the curve",
         SplineInterpolationMode::Hermite,
         false,
         kWave,
         {{{8, 30, 2}, 0.0f, 1.0f, {0, -1, 0}},
          {{-10, 3, -10}, 0.0f, 1.0f, {1, -0.1f, 0.9f}},
          {{8, 6, 3}, 0.0f, 1.0f, {0, 1, 0}},
          {{5, 0, 2}, 0.2f, 0.6f, {0, 0, 1}}}},
        {"a ray across a hairpin",
         SplineInterpolationMode::Hermite,
         false,
         hairpin,
         {{{5.0f, 3, 0.2f}, 0.0f, 1.0f, {0, -1, 0}}, {{-2, 0.1f, 0.2f}, 0.0f, 1.0f, {1, 0, 0}}}},
    };
    for (const Case& c : cases)
    {
        const SplineGeometry geometry = Baked(c.nodes, SettingsFor(c.mode, c.closed));
        const float length = geometry.GetLength();
        // The tolerance is a fraction of the length, so a curve without length would make the
        // checks below meaningless; the test stops here instead.
        ASSERT_GT(length, 0.0f) << c.what;
        for (const Query& q : c.queries)
        {
            SCOPED_TRACE(testing::Message() << c.what << ": " << q.point.x << "," << q.point.y << ","
                                            << q.point.z << " window " << q.start << ".." << q.end);
            const bool ray = q.direction != Vector3(0.0f);
            // For a point query the unit vector stays zero, so the projection below is 0 and the
            // same lambda gives the plain distance. Normalising a zero vector would give NaN.
            const Vector3 unit = ray ? glm::normalize(q.direction) : Vector3(0.0f);
            auto distance = [&](const Vector3& at)
            {
                const Vector3 v = at - q.point;
                return glm::length(v - std::max(0.0f, glm::dot(v, unit)) * unit);
            };
            float reference = std::numeric_limits<float>::max();
            const int steps = 200000;
            for (int k = 0; k <= steps; ++k)
            {
                const float fraction = static_cast<float>(k) / steps;
                const float param = q.start + (q.end - q.start) * fraction;
                reference = std::min(reference, distance(geometry.GetPointAtParam(param)));
                // Raw and param agree only at the ends, so raw steps can join the reference only
                // when the window is the whole curve; in a partial window they could pick points
                // outside it.
                if (q.start == 0.0f && q.end == 1.0f)
                    reference = std::min(reference, distance(geometry.GetCurve().GetPoint(fraction)));
            }
            const float param = ray ? geometry.GetClosestParamToRay(q.point, q.direction, 2, q.start, q.end)
                                    : geometry.GetClosestParam(q.point, 2, q.start, q.end);
            EXPECT_GE(param, q.start);
            EXPECT_LE(param, q.end);
            EXPECT_LE(distance(geometry.GetPointAtParam(param)), reference + 1e-5f * length);
        }
    }

    // A spline of coincident nodes is one place (to the rounding of its weights): any param in 0..1
    // answers, and its point is the node.
    const std::vector<Vector3> still(4, Vector3(2, 1, 3));
    for (const SplineInterpolationMode mode : kAllModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        const SplineGeometry point = Baked(still, SettingsFor(mode));
        // Near zero and not equal to it, because weights that do not sum to exactly 1 move the
        // point by a rounding error from param to param.
        EXPECT_NEAR(point.GetLength(), 0.0f, 1e-5f);
        for (const Vector3& query : {Vector3(0.0f), Vector3(2, 1, 3), Vector3(50, -3, 8)})
        {
            const float param = point.GetClosestParam(query);
            EXPECT_GE(param, 0.0f);
            EXPECT_LE(param, 1.0f);
            EXPECT_NEAR(glm::distance(point.GetPointAtParam(param), Vector3(2, 1, 3)), 0.0f, 1e-5f);
            const float toRay = point.GetClosestParamToRay(query, Vector3(1, 0, 0));
            EXPECT_GE(toRay, 0.0f);
            EXPECT_LE(toRay, 1.0f);
        }
    }
}

TEST(SplineGeometry, BadInputIsLoggedAndReplaced)
{
    const SplineGeometry good = Baked(kWave, SettingsFor(SplineInterpolationMode::Hermite));
    const Vector3 query = good.GetPointAtParam(0.4f);
    {
        LogCapture log;
        // A step of zero or less cannot advance a search. It is replaced by a usable one, and the
        // answer is still right.
        EXPECT_NEAR(good.GetClosestParam(query, 2, 0.0f, 1.0f, 0.0f), 0.4f, 1e-4f);
        EXPECT_NEAR(good.GetClosestParam(query, 2, 0.0f, 1.0f, -1.0f), 0.4f, 1e-4f);
        // A ray with no direction is only its origin, so the nearest param to that point is
        // expected.
        EXPECT_NEAR(good.GetClosestParamToRay(query, Vector3(0.0f), 2, 0.0f, 1.0f, 0.01f), 0.4f, 1e-4f);
        EXPECT_EQ(good.GetPointAtParam(std::numeric_limits<float>::quiet_NaN()), kWave.front());
        // One error for each of the four calls above, so none is silent and none reports twice.
        EXPECT_EQ(log.Count(LogLevel::Error), 4) << log.Describe();
    }
    {
        // A step too fine for its window is widened, with a warning, instead of running for ages.
        LogCapture log;
        // Taken literally, this step would mean a thousand million samples over the window.
        EXPECT_NEAR(good.GetClosestParam(query, 2, 0.0f, 1.0f, 1e-9f), 0.4f, 1e-4f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
    }

    struct Case
    {
        const char* what;
        SplineSettings settings;
        std::vector<SplineControlPoint> points;
    };
    // Each case spoils a single value and leaves the rest usable, so that exactly one error is
    // expected from its bake.
    SplineSettings noAccuracy;
    noAccuracy.interpolationAccuracy = 0;
    SplineSettings noNormal;
    noNormal.normal = Vector3(0.0f);
    SplineSettings badTension;
    badTension.tension = std::numeric_limits<float>::infinity();
    SplineSettings badMode;
    // A value outside the four modes used in these tests, as could come from a cast integer.
    badMode.interpolationMode = static_cast<SplineInterpolationMode>(17);
    std::vector<SplineControlPoint> badNode = PointsAt(kWave);
    badNode[2].position.y = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"accuracy", noAccuracy, PointsAt(kWave)}, {"normal", noNormal, PointsAt(kWave)},
        {"tension", badTension, PointsAt(kWave)},  {"mode", badMode, PointsAt(kWave)},
        {"node", SplineSettings{}, badNode},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SplineGeometry geometry;
        // Bad values are replaced and the bake goes on: the geometry has to validate and keep a
        // finite length above zero, not end up empty.
        geometry.Bake(c.points, c.settings);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
        EXPECT_TRUE(geometry.Validate());
        EXPECT_TRUE(std::isfinite(geometry.GetLength()));
        EXPECT_GT(geometry.GetLength(), 0.0f);
    }
}

TEST(SplineGeometry, NodesFarFromTheOriginAreRefusedInEveryMode)
{
    // The square of 2e19 is 4e38, above the largest float, so a distance to it overflows; -3.4e38
    // is near the float limit itself. 1.5e6 overflows nothing, but floats there are 0.125 apart,
    // too coarse for fine positions, and it is refused as well.
    for (const float far : {2e19f, -3.4e38f, 1.5e6f})
    {
        for (const SplineInterpolationMode mode : kAllModes)
        {
            SCOPED_TRACE(::testing::Message() << far << " mode " << static_cast<int>(mode));
            std::vector<SplineControlPoint> points = PointsAt(kWave);
            points[3].position.x = far;
            LogCapture log;
            SplineGeometry geometry;
            geometry.Bake(points, SettingsFor(mode));
            // The message must name the node by its index, the one moved above.
            EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Spline node 3 at")) << log.Describe();
            EXPECT_TRUE(geometry.Validate());
            EXPECT_TRUE(std::isfinite(geometry.GetLength()));
            EXPECT_GT(geometry.GetLength(), 0.0f);
            // Both ends and places between them, since a bad node could spoil only the segments it
            // takes part in.
            for (const float param : {0.0f, 0.3f, 0.5f, 0.99f, 1.0f})
            {
                const Vector3 at = geometry.GetPointAtParam(param);
                EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << param;
            }
        }
    }
}

}  // namespace
}  // namespace engine
