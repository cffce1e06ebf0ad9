#pragma once

#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/spline/SplineSettings.h"

namespace engine
{
/// One node of a curve, in world space.
struct SplineControlPoint
{
    Vector3 position = Vector3(0.0f);
    Quaternion rotation = QuaternionIdentity();
    /// Used when the settings ask for per-node tension.
    float tension = 0.5f;
};

/// A point of a curve with its first and second derivatives by the raw parameter.
struct SplineCurvePoint
{
    Vector3 position = Vector3(0.0f);
    Vector3 derivative = Vector3(0.0f);
    Vector3 secondDerivative = Vector3(0.0f);
};

/// The piecewise cubic through a list of control points, in its raw parameter: raw 0..1 is spread
/// evenly over the segments, so it is not proportional to distance (SplineGeometry maps it to arc length).
/// Segments: one per pair of neighbouring nodes (plus one back to the first when closed), except
/// Bézier, where a segment spans three node steps. Incomplete segments repeat their last node.
class SplineCurve
{
public:
    void Build(std::span<const SplineControlPoint> points, const SplineSettings& settings);

    int GetPointCount() const { return static_cast<int>(points.size()); }
    int GetSegmentCount() const { return segmentCount; }
    bool IsClosed() const { return closed; }
    SplineInterpolationMode GetInterpolationMode() const { return mode; }

    /// Raw is clamped to 0..1. With no point the curve is the origin; with one, that point.
    Vector3 GetPoint(float raw) const;
    /// Derivative by the raw parameter (not unit length); zero where the curve stands still.
    Vector3 GetDerivative(float raw) const;
    /// The same, inside one segment at u in 0..1: at a corner between segments, each side's own.
    Vector3 GetSegmentDerivative(int segment, float u) const;
    /// `GetSegmentDerivative` at every u of `us` into the same place of `derivatives` (as long), each the
    /// very value that gives: for baking many samples of one segment at once.
    void GetSegmentDerivatives(int segment, std::span<const float> us, std::span<Vector3> derivatives) const;
    /// The point of one segment at u in 0..1 with its derivatives, in one go: what a search that steps
    /// along a single segment asks for at every step.
    SplineCurvePoint GetSegmentPointAndDerivatives(int segment, float u) const;
    /// End point minus start point of the segment that holds raw.
    Vector3 GetSegmentChord(float raw) const;
    /// The node rotations at both ends of raw's segment, blended across it.
    Quaternion GetNodeRotation(float raw) const;
    /// Where node `index` sits in raw. Nodes that steer a Bézier segment are placed evenly inside it.
    float GetNodeRaw(int index) const;

private:
    struct Segment
    {
        int index = 0;
        float u = 0.0f;
    };
    /// The four vectors one segment is weighted from in its mode's own basis (Hermite: p0, m0, p1, m1;
    /// Bézier and B-spline: the four control points; linear: p0, p1). Kept in that basis rather than as
    /// polynomial coefficients, which cancel badly where a segment slows to a stop.
    struct Cubic
    {
        Vector3 v[4] = {Vector3(0.0f), Vector3(0.0f), Vector3(0.0f), Vector3(0.0f)};
    };

    Segment Locate(float raw) const;
    /// By u inside one segment, before the chain rule turns them into raw.
    Vector3 LocalPoint(const Cubic& cubic, float u) const;
    Vector3 LocalDerivative(const Cubic& cubic, float u) const;
    Vector3 LocalSecondDerivative(const Cubic& cubic, float u) const;
    int NodeIndex(int index) const;
    int BezierNode(int segment, int corner) const;
    float TensionAt(int index) const;
    Cubic MakeCubic(int segment) const;

    std::vector<SplineControlPoint> points;
    std::vector<Cubic> cubics;
    SplineInterpolationMode mode = SplineInterpolationMode::Hermite;
    bool closed = false;
    bool perNodeTension = false;
    float tension = 0.5f;
    int segmentCount = 0;
};

}  // namespace engine
