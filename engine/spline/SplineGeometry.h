#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSettings.h"

namespace engine
{
/// A ball that holds a stretch of a curve.
struct SplineSampleBall
{
    Vector3 centre{0.0f};
    float radius = 0.0f;
};

/// A curve measured by arc length. A param is the normalised arc length, 0 at the first node and 1 at
/// the end; an offset is the same in world units (param times length). Params outside 0..1 are clamped
/// on an open curve and wrapped on a closed one, where 0 and 1 are one place. Raw parameters are the
/// curve's own (see SplineCurve). Everything is in world space; `Bake` again whenever a point moves.
class SplineGeometry
{
public:
    /// Rebuilds the curve and its arc-length table. Bad settings are logged and replaced by defaults.
    void Bake(std::span<const SplineControlPoint> points, const SplineSettings& settings);

    const SplineCurve& GetCurve() const { return curve; }
    const SplineSettings& GetSettings() const { return settings; }

    /// World units; 0 for fewer than two nodes.
    float GetLength() const { return length; }
    /// 1 / length, or 0 for a curve of no length so that any offset maps to param 0.
    float GetInverseLength() const { return inverseLength; }
    bool IsClosed() const { return curve.IsClosed(); }

    /// Clamped on an open curve, wrapped into [0, 1) on a closed one; a non-finite param is 0.
    float NormaliseParam(float param) const;
    float ParamToRaw(float param) const;
    float RawToParam(float raw) const;
    /// Param of the node at `index` (the same index as the baked points).
    float GetNodeParam(int index) const;

    Vector3 GetPointAtParam(float param) const;
    /// Unit length, in the direction of increasing param. Where the curve stands still (coincident
    /// nodes, zero tension), the direction of its segment; where even that is nothing, the blended
    /// node rotations' forward.
    Vector3 GetTangentAtParam(float param) const;
    /// Forward along the tangent, up as near the settings' normal as forward allows, no roll. Facing
    /// straight along the normal, up is the way a forward +Z pitched onto it would point.
    Quaternion GetOrientationAtParam(float param) const;
    /// `GetPointAtParam(param)` and `GetOrientationAtParam(orientationParam)` in one go, each the very
    /// value those give: placing an object asks for both, mostly at the same param, and then the
    /// arc-length lookup is made once.
    void GetPointAndOrientationAtParams(float param, float orientationParam, Vector3& point,
                                        Quaternion& orientation) const;

    /// Offset times inverse length; on a closed curve the offset is wrapped first, so that an offset of
    /// exactly the length is param 0 rather than a rounding error short of 1.
    float OffsetToParam(float offset) const;

    Vector3 GetPointAtOffset(float offset) const { return GetPointAtParam(OffsetToParam(offset)); }
    Vector3 GetTangentAtOffset(float offset) const { return GetTangentAtParam(OffsetToParam(offset)); }
    Quaternion GetOrientationAtOffset(float offset) const
    {
        return GetOrientationAtParam(OffsetToParam(offset));
    }

    /// The param in [start, end] (on an open curve also in 0..1) whose point is nearest `point`. With
    /// any positive `iterations` it is the nearest point of the whole window, found by bounding whole
    /// stretches of the curve by their arc length and narrowing only those that may hold it. With none,
    /// the window is sampled every `step` and the best sample answers. A non-positive step is an error
    /// and uses 0.01.
    float GetClosestParam(const Vector3& point, int iterations = 2, float start = 0.0f, float end = 1.0f,
                          float step = 0.01f) const;
    /// The same search against the half-line from `origin` along `direction` (any length but zero).
    float GetClosestParamToRay(const Vector3& origin, const Vector3& direction, int iterations = 2,
                               float start = 0.0f, float end = 1.0f, float step = 0.01f) const;

    /// Consistency of the arc-length table with the curve; for debug checks and tests.
    bool Validate() const;

private:
    template <class Distance>
    float Search(const Distance& squaredDistance, int iterations, float start, float end, float step) const;

    SplineCurve curve;
    SplineSettings settings;
    /// Arc length from the start at evenly spaced raw parameters, one more than the sample count.
    std::vector<float> cumulativeLength;
    /// Speed (arc length per raw) at the start and end of each sample interval, taken inside the
    /// interval so that a corner gives each side its own. Raw by arc length is interpolated as a cubic
    /// with the matching slopes, which spaces params far more evenly than straight lines would.
    std::vector<glm::vec2> intervalSpeeds;
    float length = 0.0f;
    float inverseLength = 0.0f;

    // For the closest-point searches, baked with the table and so rebuilt whenever a node moves.
    /// The curve's point at every sample end (raw k / samples), one more than the sample count.
    std::vector<Vector3> samplePoints;
    /// The derivative at each end of every sample, by the segment that holds the sample's middle: what
    /// the search tells a sample's inner least point by.
    std::vector<std::pair<Vector3, Vector3>> sampleDerivatives;
    /// A ball around every run of a few samples that holds every curve point of the run, and one around
    /// every block of `runsPerBlock` runs: a search looks into a block, then a run, only where its ball
    /// may hold a nearer point.
    std::vector<SplineSampleBall> runBalls;
    std::vector<SplineSampleBall> blockBalls;
    int runsPerBlock = 1;

    void BakeSearchTables();

    Vector3 GetTangentAtRaw(float raw) const;
    /// The orientation of a tangent, through `lastOrientation`.
    Quaternion OrientationOfTangent(const Vector3& tangent) const;

    /// The last tangent turned into an orientation, with the normal it was turned about and the answer:
    /// along a straight stretch every object asks for the same one, frame after frame. Keyed by the bits
    /// of everything the answer is made of, so it can only ever give what a fresh turn would.
    struct TangentOrientation
    {
        bool valid = false;
        Vector3 tangent = Vector3(0.0f);
        Vector3 normal = Vector3(0.0f);
        Quaternion orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    };
    mutable TangentOrientation lastOrientation;
};

}  // namespace engine
