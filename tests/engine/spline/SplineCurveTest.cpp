/*
 * Checks how a SplineCurve turns nodes into positions and derivatives along a raw parameter from 0
 * to 1, in the Hermite, Bezier, B-spline and linear modes. A test builds a curve from nodes and
 * settings, then queries it; raw is shared out evenly among the segments, whatever their lengths.
 * The expected values come from outside the curve's code where possible: the nodes themselves, the
 * B-spline weights, finite differences or dense sampling. Curves with no node, one node or an
 * incomplete last segment have defined answers as well.
 */
#include "engine/spline/SplineCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/engine/spline/SplineTestSupport.h"

namespace engine
{
namespace
{
using test::PointsAt;
using test::SettingsFor;

// A zigzag in 3D, so that no node lies on the curve by accident of symmetry.
const std::vector<Vector3> kZigzag = {
    {0.0f, 0.0f, 0.0f},  {2.0f, 3.0f, 1.0f},  {4.0f, -1.0f, 2.0f}, {6.0f, 2.0f, -1.0f},
    {8.0f, -2.0f, 0.0f}, {10.0f, 1.0f, 3.0f}, {12.0f, 0.0f, 0.0f},
};

constexpr SplineInterpolationMode kAllModes[] = {
    SplineInterpolationMode::Hermite, SplineInterpolationMode::Bezier, SplineInterpolationMode::BSpline,
    SplineInterpolationMode::Linear};

// Takes the nearest of 20001 samples. The result can only be too large, by less than the sample
// spacing, which is tiny beside the 0.1 it is compared with.
float DistanceToCurve(const SplineCurve& curve, const Vector3& point)
{
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k <= 20000; ++k)
        best = std::min(best, glm::distance(curve.GetPoint(static_cast<float>(k) / 20000.0f), point));
    return best;
}

TEST(SplineCurve, PassesThroughTheNodesItsModeShould)
{
    struct Case
    {
        SplineInterpolationMode mode;
        std::vector<int> onCurve;
    };
    const Case cases[] = {
        {SplineInterpolationMode::Hermite, {0, 1, 2, 3, 4, 5, 6}},
        {SplineInterpolationMode::Linear, {0, 1, 2, 3, 4, 5, 6}},
        // Bézier segments end on every third node; the two between steer it.
        {SplineInterpolationMode::Bezier, {0, 3, 6}},
        {SplineInterpolationMode::BSpline, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SplineCurve curve;
        curve.Build(PointsAt(kZigzag), SettingsFor(c.mode));
        for (int i = 0; i < static_cast<int>(kZigzag.size()); ++i)
        {
            SCOPED_TRACE(i);
            const bool expected = std::find(c.onCurve.begin(), c.onCurve.end(), i) != c.onCurve.end();
            if (expected)
            {
                const Vector3 at = curve.GetPoint(curve.GetNodeRaw(i));
                EXPECT_NEAR(glm::distance(at, kZigzag[i]), 0.0f, 1e-5f);
            }
            else
            {
                // A node off the curve must be clearly off it. The whole curve is searched, not
                // just the node's own raw, so a pass elsewhere along the curve would be noticed.
                EXPECT_GT(DistanceToCurve(curve, kZigzag[i]), 0.1f);
            }
        }
    }
}

TEST(SplineCurve, BSplineNodePointIsTheWeightedNeighbourhood)
{
    SplineCurve curve;
    curve.Build(PointsAt(kZigzag), SettingsFor(SplineInterpolationMode::BSpline));
    for (int i = 1; i + 1 < static_cast<int>(kZigzag.size()); ++i)
    {
        // The uniform cubic B-spline weights at a join are 1/6, 4/6 and 1/6. For node 1 the height
        // is (0 + 4 * 3 - 1) / 6, about 1.83, where the node itself is at 3. The end nodes are
        // left out, as they lack a neighbour on one side.
        const Vector3 expected = (kZigzag[i - 1] + 4.0f * kZigzag[i] + kZigzag[i + 1]) / 6.0f;
        EXPECT_NEAR(glm::distance(curve.GetPoint(curve.GetNodeRaw(i)), expected), 0.0f, 1e-5f) << i;
    }
}

TEST(SplineCurve, SegmentCountFollowsModeAndClosure)
{
    struct Case
    {
        SplineInterpolationMode mode;
        bool closed;
        int nodes;
        int segments;
    };
    // Below two nodes there is no segment, closed or not. Otherwise an open curve has one fewer
    // than its nodes and a closed one as many. Bezier takes three nodes per segment and rounds up:
    // open, 7 nodes give 6 / 3 = 2 and 5 give 4 / 3, so 2; closed, 7 give 7 / 3, so 3.
    const Case cases[] = {
        {SplineInterpolationMode::Hermite, false, 0, 0}, {SplineInterpolationMode::Hermite, false, 1, 0},
        {SplineInterpolationMode::Hermite, true, 1, 0},  {SplineInterpolationMode::Hermite, false, 5, 4},
        {SplineInterpolationMode::Hermite, true, 5, 5},  {SplineInterpolationMode::Linear, true, 2, 2},
        {SplineInterpolationMode::BSpline, false, 4, 3}, {SplineInterpolationMode::Bezier, false, 7, 2},
        {SplineInterpolationMode::Bezier, false, 5, 2},  {SplineInterpolationMode::Bezier, false, 2, 1},
        {SplineInterpolationMode::Bezier, true, 6, 2},   {SplineInterpolationMode::Bezier, true, 7, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.mode) << " closed " << c.closed << " nodes " << c.nodes);
        SplineCurve curve;
        std::vector<Vector3> positions(kZigzag.begin(), kZigzag.begin() + c.nodes);
        curve.Build(PointsAt(positions), SettingsFor(c.mode, c.closed));
        EXPECT_EQ(curve.GetSegmentCount(), c.segments);
    }
}

TEST(SplineCurve, ANaNRawIsTheStartAndNeverAnIndex)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        SplineCurve curve;
        curve.Build(PointsAt(kZigzag), SettingsFor(mode));
        // Every comparison with NaN is false, so a plain range check can let it through, and
        // converting it to an integer index is undefined behaviour. The results must equal those
        // at 0 exactly.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        EXPECT_EQ(curve.GetPoint(nan), curve.GetPoint(0.0f));
        EXPECT_EQ(curve.GetDerivative(nan), curve.GetDerivative(0.0f));
    }
}

TEST(SplineCurve, ClosedCurveEndsWhereItStarts)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        SCOPED_TRACE(static_cast<int>(mode));
        SplineCurve curve;
        curve.Build(PointsAt(kZigzag), SettingsFor(mode, true));
        EXPECT_NEAR(glm::distance(curve.GetPoint(0.0f), curve.GetPoint(1.0f)), 0.0f, 1e-5f);
        // The other two modes may turn a corner at the seam, so only their positions are compared.
        if (mode == SplineInterpolationMode::Hermite || mode == SplineInterpolationMode::BSpline)
        {
            // These two are smooth across the seam, too.
            EXPECT_NEAR(glm::distance(curve.GetDerivative(0.0f), curve.GetDerivative(1.0f)), 0.0f, 1e-3f);
        }
    }
}

TEST(SplineCurve, DerivativeMatchesFiniteDifference)
{
    for (SplineInterpolationMode mode : kAllModes)
    {
        for (bool closed : {false, true})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " closed " << closed);
            SplineCurve curve;
            curve.Build(PointsAt(kZigzag), SettingsFor(mode, closed));
            const float segments = static_cast<float>(curve.GetSegmentCount());
            // The samples keep clear of the joins, where a linear curve's derivative jumps. For
            // example, 0.5 is a join with 6 segments, so that sample is moved 0.3 of a segment
            // past it.
            for (float raw : {0.03f, 0.21f, 0.5f + 0.3f / segments, 0.77f, 0.96f})
            {
                // A thousandth of a segment on either side, so that the difference stays within
                // one segment whatever their number.
                const float h = 1e-3f / segments;
                const Vector3 difference = (curve.GetPoint(raw + h) - curve.GetPoint(raw - h)) / (2.0f * h);
                const Vector3 derivative = curve.GetDerivative(raw);
                EXPECT_NEAR(glm::distance(difference, derivative), 0.0f, 1e-2f * glm::length(derivative))
                    << raw;
            }
        }
    }
}

TEST(SplineCurve, IncompleteBezierSegmentStillEndsOnTheLastNode)
{
    const std::vector<Vector3> five(kZigzag.begin(), kZigzag.begin() + 5);
    SplineCurve curve;
    curve.Build(PointsAt(five), SettingsFor(SplineInterpolationMode::Bezier));
    // Five nodes make two segments. Nodes 0 to 3 fill the first and node 4 ends the second, so
    // node 3 is at raw 0.5 and node 4 at exactly 1.
    EXPECT_EQ(curve.GetNodeRaw(4), 1.0f);
    EXPECT_NEAR(glm::distance(curve.GetPoint(1.0f), five[4]), 0.0f, 1e-5f);
    // The steering node of the short segment sits halfway through it.
    EXPECT_FLOAT_EQ(curve.GetNodeRaw(3), 0.5f);
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(curve.GetNodeRaw(i), curve.GetNodeRaw(i - 1));
}

TEST(SplineCurve, TensionShapesHermiteSegments)
{
    // Three segments share the raw range, so 1.25 / 3 is a quarter into the second. The middle
    // would not do: the nodes form a symmetric S, and the curve crosses the chord there whatever
    // the tension. With Catmull-Rom tangents of (2, 0, 2) at both ends, x strays by 0.09375 * 2 =
    // 0.1875.
    auto midpointOffChord = [](const SplineSettings& settings, float nodeTension)
    {
        std::vector<SplineControlPoint> points = PointsAt({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {8, 0, 4}});
        for (SplineControlPoint& point : points)
            point.tension = nodeTension;
        SplineCurve curve;
        curve.Build(points, settings);
        // A quarter into the middle segment, from (4,0,0) to (4,0,4): how far it strays from the chord.
        return std::abs(curve.GetPoint(1.25f / 3.0f).x - 4.0f);
    };
    SplineSettings settings = SettingsFor(SplineInterpolationMode::Hermite);
    settings.tension = 0.0f;
    // The nodes carry 0.5 here, yet the segment is straight: their tension counts for nothing
    // until perNodeTension is set.
    EXPECT_NEAR(midpointOffChord(settings, 0.5f), 0.0f, 1e-6f);
    settings.tension = 0.5f;
    const float catmullRom = midpointOffChord(settings, 0.0f);
    EXPECT_GT(catmullRom, 0.1f);
    settings.tension = 1.0f;
    EXPECT_GT(midpointOffChord(settings, 0.0f), catmullRom);
    // Per-node tension replaces the spline's.
    settings.perNodeTension = true;
    // The spline's tension is still 1, so only the nodes' 0 can make this segment straight.
    EXPECT_NEAR(midpointOffChord(settings, 0.0f), 0.0f, 1e-6f);
}

TEST(SplineCurve, DegenerateCurvesStandStill)
{
    SplineCurve empty;
    // With no nodes there is nothing to index, so the answers are the origin, no movement and the
    // identity rotation.
    empty.Build({}, SplineSettings{});
    EXPECT_EQ(empty.GetPoint(0.5f), Vector3(0.0f));
    EXPECT_EQ(empty.GetDerivative(0.5f), Vector3(0.0f));
    EXPECT_EQ(empty.GetNodeRotation(0.5f), QuaternionIdentity());

    const Quaternion turned = QuaternionFromEuler(Vector3(0.0f, 90.0f, 0.0f));
    const SplineControlPoint only{Vector3(1.0f, 2.0f, 3.0f), turned};
    SplineCurve single;
    single.Build(std::span(&only, 1), SplineSettings{});
    // Nothing is interpolated for one node, so exact equality holds at any raw.
    EXPECT_EQ(single.GetPoint(0.7f), only.position);
    EXPECT_EQ(single.GetNodeRotation(0.7f), turned);
    EXPECT_EQ(single.GetNodeRaw(0), 0.0f);
}

}  // namespace
}  // namespace engine
